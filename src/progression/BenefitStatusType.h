#pragma once
// Where the player stands with a benefit tier, as its row in the benefits list shows it.
enum class BenefitStatusType { Locked = 0, Current = 1, Complete = 2 };
