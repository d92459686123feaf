/*
 * Runs prompts through the rules and compares whole replies, covering blank input, letter case,
 * rule order and the fallbacks.
 */
#include "tools/chat-backend/ChatRules.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// "hi, how are you?" shows a keyword winning over the greeting, "live? " that trailing space
// doesn't hide a question, and "thinking of history" that an inner "hi" is ignored.
TEST(ChatRulesTest, RepliesByKeyword) {
    struct Case {
        const char* prompt;
        const char* reply;
    } cases[] = {
        {"", "Say something and I will answer."},
        {"  \t", "Say something and I will answer."},
        {"Hi", "Hello! Nice to hear from you."},
        {"HELLO there", "Hello! Nice to hear from you."},
        {"hi, how are you?", "I'm fine, thanks for asking! And you?"},
        {"What is your name?", "I'm a chat bot living on this phone."},
        {"Where do you live? ", "Good question. What do you think?"},
        {"thinking of history", "Tell me more."},
        {"ok bye", "Bye! Talk to you soon."},
    };
    for (const auto& c : cases) EXPECT_EQ(ChatRules::Reply(c.prompt), c.reply) << c.prompt;
}

}  // namespace
}  // namespace tools
