#pragma once

// Holds no enumerations of its own; kept so that designer data naming it still resolves.
class EnumManager {};
