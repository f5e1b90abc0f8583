#pragma once
// The sides of a cell, in the order a cage view lists its borders.
enum class BorderLineDirection : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
