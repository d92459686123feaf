/*
 * Helpers for routines, colours, touches, random names and money text. They keep no state of their
 * own apart from the decimal separator, one process-wide string that the setter writes, the money
 * text reads and a static reset returns to a point. Names are built from a generator local to the
 * call, while the percent chance draws from the shared random source.
 */
#include "foundation/core/UtilGame.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Input.h"

// Position carries meaning here: "Conor" at 140 is the last boy and "Olivia" at 141 the first
// girl. An added or removed name moves that border and also changes the array size, so the
// header's ranges must follow. "Rowan" stands in both halves.
const std::array<std::string_view, 257> UtilGame::NAMES = {
    "Jack", "Oliver", "James", "Charlie", "Harris", "Lewis", "Leo", "Noah", "Alfie", "Rory", "Alexander",
    "Max", "Logan", "Lucas", "Harry", "Theo", "Thomas", "Brodie", "Archie", "Jacob", "Finlay", "Finn",
    "Daniel", "Joshua", "Oscar", "Arthur", "Hunter", "Ethan", "Mason", "Harrison", "Freddie", "Ollie", "Adam",
    "William", "Jaxon", "Aaron", "Cameron", "Liam", "George", "Jamie", "Callum", "Matthew", "Muhammad",
    "Caleb", "Nathan", "Tommy", "Carter", "Blake", "Andrew", "Luke", "Jude", "Angus", "Riley", "Luca",
    "Samuel", "Joseph", "David", "Isaac", "Ryan", "Hamish", "Sonny", "Arlo", "Arran", "Cole", "Robert",
    "Blair", "Dylan", "Louie", "Ruaridh", "Connor", "Benjamin", "Kai", "Michael", "Jackson", "Leon", "Cooper",
    "Louis", "Theodore", "Fraser", "Owen", "Reuben", "John", "Carson", "Innes", "Elijah", "Murray", "Grayson",
    "Aiden", "Aidan", "Cody", "Elliot", "Ben", "Henry", "Sam", "Alex", "Ellis", "Gabriel", "Jax", "Callan",
    "Ruairidh", "Frankie", "Lachlan", "Roman", "Brody", "Josh", "Sebastian", "Struan", "Evan", "Kyle",
    "Myles", "Calum", "Lochlan", "Jayden", "Lyle", "Robbie", "Calvin", "Corey", "Jaxson", "Christopher",
    "Teddy", "Eli", "Marcus", "Parker", "Tyler", "Euan", "Hudson", "Joey", "Austin", "Zac", "Dominic",
    "Kayden", "Zack", "Harvey", "Rowan", "Hugo", "Edward", "Fergus", "Finley", "Patrick", "Cillian", "Conor",
    "Olivia", "Emily", "Isla", "Sophie", "Ella", "Ava", "Amelia", "Grace", "Freya", "Charlotte", "Jessica",
    "Lucy", "Ellie", "Sophia", "Aria", "Lily", "Harper", "Mia", "Rosie", "Millie", "Evie", "Eilidh", "Ruby",
    "Willow", "Anna", "Maisie", "Hannah", "Eva", "Chloe", "Mila", "Orla", "Isabella", "Ivy", "Emma",
    "Georgia", "Poppy", "Robyn", "Daisy", "Zara", "Gracie", "Holly", "Skye", "Esme", "Sofia", "Erin",
    "Hallie", "Molly", "Ayla", "Emilia", "Layla", "Katie", "Sienna", "Niamh", "Alice", "Amber", "Bonnie",
    "Maya", "Zoe", "Ada", "Hollie", "Bella", "Luna", "Thea", "Rose", "Abigail", "Summer", "Callie", "Hope",
    "Lexi", "Iona", "Elsie", "Leah", "Scarlett", "Julia", "Violet", "Myla", "Harley", "Eve", "Imogen",
    "Elizabeth", "Cora", "Florence", "Georgie", "Lilly", "Matilda", "Mirren", "Phoebe", "Rowan", "Lola",
    "Aurora", "Evelyn", "Brooke", "Clara", "Lucie", "Sadie", "Cara", "Darcy", "Nova", "Penelope", "Abbie",
    "Aila", "Ailsa", "Aoife", "Lottie", "Lyla", "Maria", "Alba", "Arya", "Eden", "Lucia", "Penny", "Remi",
    "Flora", "Heidi", "Mollie", "Sarah",
};

namespace {

std::string& Separator() {
    static std::string separator = ".";
    // A static initialiser runs once, so the reset is registered on first use and not again on
    // later calls.
    static const bool registered = [] {
        engine::StaticReset::Register([] { Separator() = "."; });
        return true;
    }();
    (void)registered;
    return separator;
}

// Rounds to one decimal as the money text needs: scaled by ten, to the nearest whole number with
// ties to the even one, scaled back.
double RoundOneDecimal(double value) {
    const double scaled = value * 10.0;
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    // For 1.25 the scaled value is 12.5: the rest is exactly 0.5 and 12 is even, so it stays 12
    // and gives 1.2. For 1.75, 17 is odd and goes up to 18, giving 1.8.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole / 10.0;
}

}  // namespace

void UtilGame::Stop(const engine::RoutineHandle& routine, engine::Script* owner) {
    if (routine && owner) owner->StopRoutine(routine);
}

engine::Color UtilGame::With(engine::Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                             std::optional<float> a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

engine::Color UtilGame::WithBytes(engine::Color c, const std::array<std::optional<int>, 4>& parts) {
    // A given part is scaled to the 0 to 1 range, so 51 becomes 0.2; a part left out keeps the
    // colour's own value. Nothing is clamped here.
    auto part = [](const std::optional<int>& p, float own) { return p ? static_cast<float>(*p) / 255.0f : own; };
    return {part(parts[0], c.r), part(parts[1], c.g), part(parts[2], c.b), part(parts[3], c.a)};
}

bool UtilGame::CheckTouchUI() {
    for (int i = 0; i < engine::ui::Input::TouchCount(); ++i)
        if (engine::ui::PointerDispatcher::IsPointerOverUi(engine::ui::Input::GetTouch(i).fingerId)) return true;
    return false;
}

std::string UtilGame::GenerateName(int len) {
    static constexpr std::array<std::string_view, 22> consonants = {"b", "c", "d", "f", "g", "h", "j", "k",
                                                                    "l", "m", "l", "n", "p", "q", "r", "s",
                                                                    "sh", "zh", "t", "v", "w", "x"};
    static constexpr std::array<std::string_view, 7> vowels = {"a", "e", "i", "o", "u", "ae", "y"};
    engine::RandomGenerator r;
    // Draws are indices into the tables, so adding, removing or moving an entry changes the names
    // that come out for the same seed.
    auto consonant = [&] { return consonants[static_cast<std::size_t>(r.RangeInt(0, static_cast<int>(consonants.size())))]; };
    auto vowel = [&] { return vowels[static_cast<std::size_t>(r.RangeInt(0, static_cast<int>(vowels.size())))]; };
    std::string name;
    // Capitalises the whole first consonant, so "sh" becomes "SH". The arithmetic relies on the
    // table holding only lower-case ASCII letters.
    for (char ch : consonant()) name += static_cast<char>(ch - 'a' + 'A');
    name += vowel();
    // The first pair is already in place, so counting starts at 2: a len of 5 runs for 2 and 4 and
    // gives three pairs. The text can be longer than len, since "sh", "zh" and "ae" take two
    // letters.
    for (int b = 2; b < len; b += 2) {
        name += consonant();
        name += vowel();
    }
    return name;
}

// A draw of 49 passes a chance of 50 and a draw of 50 does not; 0 or less never passes, 100 or
// more always does.
bool UtilGame::GetRandom(int valueCheck) { return engine::Random::Range(0, 100) < valueCheck; }

std::string UtilGame::ConvertMoneyToText(std::int64_t val) {
    // Goes from the largest threshold down and takes the first one not above val, which needs the
    // table in ascending order: 1500 skips B and M and stops at K. Zero and negative amounts match
    // no threshold and fall through to "0".
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        if (val < it->first) continue;
        // Both sides become floats before the division, so amounts above 2^24 may lose their last
        // digits: 16777217 is divided as 16777216.
        const float ratio = static_cast<float>(val) / static_cast<float>(it->first);
        const double value = RoundOneDecimal(static_cast<double>(ratio));
        char buffer[64];
        // Without a precision, to_chars writes the shortest exact form, so 2.0 gives "2" with no
        // ".0" to strip. The fixed format keeps 1000000000 from turning into an exponent. The
        // output has a point in every locale, which the replacement below relies on.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        std::string text = ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
        if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, Separator());
        return text + std::string(it->second);
    }
    return "0";
}

void UtilGame::SetDecimalSeparator(std::string separator) { Separator() = std::move(separator); }
// Returns the shared string itself, so a reference that is kept sees later changes.
const std::string& UtilGame::DecimalSeparator() { return Separator(); }
