#pragma once
// Case conversion of a note's selection or a node's name: the rule that the
// case dialog applies, window-free so that tests call it directly.

#include <QString>

#include <functional>

namespace cairn {

// Case modes.
enum CaseMode : long { CaseLower = 1, CaseUpper = 2, CaseTitle = 3, CaseToggle = 4, CaseRandom = 5 };

// A draw in [0, 1) of a uniform generator.
using RandomDraw = std::function<double()>;
// The program's generator for random case: one of the user-interface
// thread, seeded once from the system.
double ProgramDraw();

// Converts text in a mode; empty for a mode outside 1 to 5. Each character
// is mapped alone, so the length never changes: a character whose other
// case would take another length keeps its case. Title and toggle case
// treat the code points 48-57 and 65-122 as word characters and every
// other one as a boundary. Random case makes one draw for every character
// but the digits (for the space that ends the text too) and upper-cases
// it when the draw is below one half.
QString ChangeCase(const QString &text, long mode, const RandomDraw &draw);

} // namespace cairn
