/*
 * Walks a table of reads in order, converting each named edit and storing the number in its
 * matching settings field. Nothing is rolled back on a failed conversion, so the order of the
 * table decides which fields have already changed.
 */
#include "pathscope/select/filter_edits.h"

#include "numbers/number_text.h"
#include "pathscope/core/track_table.h"

namespace pathscope {

void ReadFilterEdits(std::span<const FilterEditRead> reads, const FilterPanelValues& values, char decimalSep,
                     FilterSettings& s) {
    using F = FilterEditRead::Field;
    for (const FilterEditRead& r : reads) {
        if (r.field == F::RangeColumn) {
            // Item 2 gives column 7, as the quantities start at column 5. This step must come
            // before the edit is dereferenced, because its pointer is null.
            s.RangeColumn = values.ComboBox3 + col::FirstQuantity;
            continue;
        }
        const std::string& text = values.*r.edit;
        if (r.field == F::MinLength) {
            s.MinLength = lab::StrToInt(text);
            continue;
        }
        // Converted before any assignment, so a bad text leaves its own field at the old value
        // too.
        const double v = lab::StrToFloat(text, decimalSep);
        switch (r.field) {
        case F::MaxM0:
            s.MaxM0 = v;
            break;
        case F::NNNSFactor:
            s.NNNSFactor = v;
            break;
        case F::RangeLow:
            s.RangeLow = v;
            break;
        case F::RangeHigh:
            s.RangeHigh = v;
            break;
        case F::StraightLineRadius:
            s.StraightLineRadius = v;
            break;
        case F::DensitySquare:
            s.DensitySquare = v;
            break;
        case F::StraightLineMin:
            s.StraightLineMin = v;
            break;
        case F::DensityMin:
            s.DensityMin = v;
            break;
        case F::AxisRepeatMin:
            s.AxisRepeatMin = v;
            break;
        // Both were handled above and cannot arrive here; they are listed so the switch names each
        // enumerator.
        case F::MinLength:
        case F::RangeColumn:
            break;
        }
    }
}

} // namespace pathscope
