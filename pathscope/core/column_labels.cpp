#include "pathscope/core/column_labels.h"

namespace pathscope {

const std::array<std::string_view, 29> kQuantityLabels = {
    "x",           "y",          "m0",        "vx",           "vy",
    "abs(v)",      "uhel(v)",    "ax",        "ay",           "abs(a)",
    "abs(a)@3D",   "uhel(a)",    "dst",       "krivost",      "NN / delka",
    "NS / delka",  "délka trajektorie", "chyba m0", "chyba vx", "chyba vy",
    "chyba abs(v)", "chyba uhel(v)", "chyba ax", "chyba ay", "chyba abs(a)",
    "chyba abs(a)@3D", "chyba uhel(a)", "chyba dst", "chyba krivosti"};

const std::array<std::string_view, 40> kOutputColumnNames = {
    "index",        "trajectory",   "frame",         "x_px",         "y_px",
    "x",            "y",            "m0",            "vx",           "vy",
    "abs(v)",       "uhel(v)",      "ax",            "ay",           "abs(a)",
    "abs(a)@3D",    "uhel(a)",      "dst",           "krivost",      "NN / delka",
    "NS / delka",   "délka trajektorie", "chyba m0", "chyba vx",     "chyba vy",
    "chyba abs(v)", "chyba uhel(v)", "chyba ax",     "chyba ay",     "chyba abs(a)",
    "chyba abs(a)@3D", "chyba uhel(a)", "chyba dst", "chyba krivosti", "centre_x",
    "centre_y",     "straight_line", "density",      "axis_repeat",  "unused"};

} // namespace pathscope
