#pragma once

// Marks the types that travel on a Bus.
struct IEvent {};
