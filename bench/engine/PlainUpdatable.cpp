/*
 * Keeps the counter type in an unnamed namespace, so callers can reach it only through MakeCounter
 * and the base.
 */
#include "bench/engine/PlainUpdatable.h"

namespace engine {
namespace {

class PlainCounter final : public PlainUpdatable {
public:
    void Update() override { ++_value; }
    int Value() const override { return _value; }

private:
    int _value = 0;
};

}  // namespace

std::unique_ptr<PlainUpdatable> PlainUpdatable::MakeCounter() { return std::make_unique<PlainCounter>(); }

}  // namespace engine
