// The source table of a measures file: a text that a person edits, one unit
// per line, from which the delivered tevo.met is written.
//
//   CATEGORY <tab> UNIT <tab> DEFINITION [<tab> NOTE]
//
// Runs of tabs separate the columns, so they may be aligned; blank lines
// and lines beginning with '#' are skipped; the note is for the reader and
// is not stored. Categories come in the order of their first line, units in
// line order, and the first line of a category names its main unit.
//
// DEFINITION of a linear unit: how many main units one unit is, as an
// exact product and quotient of decimals («10000/15» for 亩 in 平方米); the
// factor stored is the double nearest the exact reciprocal. DEFINITION of
// a non-linear unit: the calculator formula into the main unit and the one
// out of it, in x, separated by ';' («(x-32)/1.8 ; x*1.8+32»). The main
// unit's definition is 1 or «x ; x». Every pair of formulas must pass the
// unit dialog's own check (formula_pair_check.h).
//
// The text is GBK. A table with any fault yields no list: the first fault
// is described, with its line number, in `error`.
#pragma once

#include <memory>
#include <string>

#include "units/metro_array_enhance.h"

namespace tevo {

bool ReadUnitTable(const std::string& text, std::unique_ptr<CMetroArrayEnhance>& list, std::string& error);

}  // namespace tevo
