/*
 * Applies button presses, typed coordinates and mouse events to the shapes of the one mask being
 * edited. What a drag acts on is kept as flags in the shapes themselves: MouseDown sets either
 * grabbed corners or selected shapes, MouseMove shifts whatever is flagged, and MouseUp clears the
 * grabs but keeps the selection for Step and Rotate. MouseMove measures from the position the
 * previous event left in TMys, so the events must arrive in order. Loops over the shapes in use
 * end at LastSlot, while the current shape may lie above it.
 */
#include "pathscope/masks/mask_editor.h"

#include "numbers/number_text.h"

#include <algorithm>

namespace pathscope {
namespace {

// A press grabs corners within 100 micrometres.
constexpr double kGrabDistanceSquared = 10000.0;
// A press inside a shape grabs one of its own corners only from this close on the screen: a
// small shape lies wholly within the grab radius of its corners (the default triangle's legs
// are 200 micrometres), and a click inside it means the shape.
constexpr int kInsideGrabPixels = 6;
// Only shapes of a smaller area can be picked by a click inside them.
constexpr double kLargestPickableArea = 1000000000.0;
constexpr double kStepMicrometres = 10.0;

MaskShape& Slot(TMaska& mask, int slot) {
    return mask.shapes[static_cast<std::size_t>(slot)];
}
const MaskShape& Slot(const TMaska& mask, int slot) {
    return mask.shapes[static_cast<std::size_t>(slot)];
}

// The slots that take part in the mask, never beyond the array.
int LastSlot(const TMaska& mask) {
    // LastShape is -1 once slot 0 has been deleted as the last shape; loops from 0 up to this
    // result then do not run.
    return std::min(mask.LastShape, kShapeSlots - 1);
}

// Whether one of points 0..2 of `shape` is exactly `q`.
bool HasCorner(const MaskShape& shape, MaskPoint q) {
    for (int k = 0; k < 3; ++k)
        if (shape.points[static_cast<std::size_t>(k)] == q) return true;
    return false;
}

// One common corner is enough, at any position: point 0 of one shape may meet point 2 of the
// other.
bool SharesCorner(const MaskShape& a, const MaskShape& b) {
    for (int i = 0; i < 3; ++i)
        if (HasCorner(b, a.points[static_cast<std::size_t>(i)])) return true;
    return false;
}

// Whether a click at `p` could pick the slot: active, holding p, and not too large.
bool PickableAt(const TMaska& mask, int slot, MaskPoint p) {
    // An area of exactly the limit is already too large, and one that is not a number fails the
    // comparison too.
    return Slot(mask, slot).active && ShapeContains(mask, slot, p.x, p.y) &&
           ShapeArea(mask, slot) < kLargestPickableArea;
}

// Whether the mouse pixel (x, y) lies within kInsideGrabPixels of the pixel `q` is drawn at.
bool NearOnScreen(const MaskPictureFrame& frame, int x, int y, MaskPoint q) {
    const PixelPoint c = frame.PixelOf(q);
    const double dx = static_cast<double>(x) - c.x, dy = static_cast<double>(y) - c.y;
    // Squares are compared, which needs no root: 4 pixels across and 4 down give 32, within 36; 5
    // and 4 give 41, outside.
    return dx * dx + dy * dy <= static_cast<double>(kInsideGrabPixels * kInsideGrabPixels);
}

} // namespace

int SelectedCount(const TMaska& mask) noexcept {
    int n = 0;
    // Inactive slots count too when their flag is set, just as Step moves them.
    for (int s = 0; s <= LastSlot(mask); ++s)
        n += Slot(mask, s).selected ? 1 : 0;
    return n;
}

void MaskEditor::Reset() noexcept {
    editedMask_ = 0;
    editedShape_ = 0;
}

bool MaskEditor::ChooseMask(int index) noexcept {
    if (index < 0 || index >= kMaskCount) return false;
    editedMask_ = index;
    return true;
}

void MaskEditor::PreviousShape() noexcept {
    if (editedShape_ > 0) --editedShape_;
}

bool MaskEditor::NextShape(MaskSet& masks) noexcept {
    // At slot 255 the number stays, but the slot is still set up below if it lies above LastShape.
    if (editedShape_ < kShapeSlots - 1) ++editedShape_;
    TMaska& mask = EditedOf(masks);
    if (editedShape_ <= mask.LastShape) return false;
    InitShape(mask, editedShape_);
    return true;
}

void MaskEditor::DeleteShape(MaskSet& masks) noexcept {
    TMaska& mask = EditedOf(masks);
    MaskShape& current = Current(masks);
    // Must come before the gap is closed: `current` refers to the slot, not to the shape, and
    // after the loop that slot holds the next shape.
    current.active = false;
    current.ShapeRelation = shape_relation::Or;
    if (editedShape_ == mask.LastShape) {
        --mask.LastShape;
    } else if (mask.LastShape > editedShape_) {
        // Going upwards, each slot is read before it is overwritten. With LastShape 4 and slot 2
        // deleted, 3 goes to 2 and 4 to 3; LastShape then becomes 3. It is lowered only after the
        // loop, whose bound depends on it.
        for (int s = editedShape_; s < LastSlot(mask); ++s)
            Slot(mask, s) = Slot(mask, s + 1);
        --mask.LastShape;
    }
}

bool MaskEditor::NewShape(MaskSet& masks) noexcept {
    TMaska& mask = EditedOf(masks);
    if (mask.LastShape >= kShapeSlots - 1) return false;
    ++mask.LastShape;
    Slot(mask, mask.LastShape).active = true;
    editedShape_ = mask.LastShape;
    return true;
}

bool MaskEditor::SetKind(MaskSet& masks, int item) noexcept {
    if (item != shape_kind::Triangle && item != shape_kind::Ellipse) return false;
    Current(masks).ShapeKind = item;
    return true;
}

bool MaskEditor::SetRelation(MaskSet& masks, int item) noexcept {
    if (item != shape_relation::Or && item != shape_relation::Xor) return false;
    Current(masks).ShapeRelation = item;
    return true;
}

int MaskEditor::SetCoordinates(MaskSet& masks, const std::array<std::string, 6>& texts,
                               char decimalSep) noexcept {
    MaskShape& s = Current(masks);
    int set = 0;
    for (const std::string& text : texts) {
        double v = 0;
        if (!lab::TryStrToFloat(text, decimalSep, v)) break;
        // The count of values set so far picks the target: 3 gives point 1 (3 / 2) and, being odd,
        // its y.
        MaskPoint& p = s.points[static_cast<std::size_t>(set / 2)];
        (set % 2 == 0 ? p.x : p.y) = v;
        ++set;
    }
    return set;
}

bool MaskEditor::Step(MaskSet& masks, MaskStep step) noexcept {
    double dx = 0, dy = 0;
    switch (step) {
    case MaskStep::Button19:
        dx = kStepMicrometres;
        break;
    case MaskStep::Button22:
        dx = -kStepMicrometres;
        break;
    case MaskStep::Button20:
        dy = -kStepMicrometres;
        break;
    case MaskStep::Button21:
        dy = kStepMicrometres;
        break;
    }
    TMaska& mask = EditedOf(masks);
    bool moved = false;
    for (int s = 0; s <= LastSlot(mask); ++s) {
        MaskShape& shape = Slot(mask, s);
        if (!shape.selected) continue;
        for (int k = 0; k < 3; ++k) {
            shape.points[static_cast<std::size_t>(k)].x += dx;
            shape.points[static_cast<std::size_t>(k)].y += dy;
        }
        moved = true;
    }
    return moved;
}

MaskPoint MaskEditor::Rotate(MaskSet& masks, double angleDegrees) noexcept {
    TMaska& mask = EditedOf(masks);
    // Taken once, before any shape turns: the selected shapes must share one centre to keep their
    // places relative to each other, and turning the first would already shift it.
    const MaskPoint centre = ShapeCentroid(mask);
    for (int s = 0; s <= LastSlot(mask); ++s)
        if (Slot(mask, s).selected) RotateShape(mask, s, centre, angleDegrees);
    return centre;
}

double MaskEditor::RotationAngle(const std::string& text, char decimalSep) noexcept {
    double angle = 0;
    return lab::TryStrToFloat(text, decimalSep, angle) ? angle : 0.0;
}

bool MaskEditor::MouseDown(MaskSet& masks, TMys& mouse, const MaskPictureFrame& frame, int x, int y,
                           bool leftButton, bool shift) noexcept {
    // Nothing is recorded here, not even LeftDown, so an ignored press starts no drag.
    if (!frame.HasScale()) return false;
    mouse.LastX = x;
    mouse.LastY = y;
    if (leftButton) mouse.LeftDown = true;
    TMaska& mask = EditedOf(masks);
    const int last = LastSlot(mask);
    const MaskPoint p = frame.PointAt(x, y);
    // Every accepted press drops the old selection, so a press that grabs corners leaves no shape
    // selected and the following drag moves those corners alone.
    for (int s = 0; s <= last; ++s)
        Slot(mask, s).selected = false;

    // The shapes a click here could pick. A corner of one of them (shared corners included, so
    // that they stay together) is grabbed only from close by on the screen.
    std::array<bool, kShapeSlots> under{};
    for (int s = 0; s <= last; ++s)
        under[static_cast<std::size_t>(s)] = PickableAt(mask, s, p);
    // Compares positions, not slots: a neighbour's corner lying exactly on a corner of a shape
    // under the mouse follows the same stricter rule.
    const auto cornerOfShapeUnder = [&](MaskPoint q) {
        for (int s = 0; s <= last; ++s)
            if (under[static_cast<std::size_t>(s)] && HasCorner(Slot(mask, s), q)) return true;
        return false;
    };

    bool grabbed = false;
    for (int s = 0; s <= last; ++s) {
        MaskShape& shape = Slot(mask, s);
        if (!shape.active) continue;
        for (int k = 0; k < 3; ++k) {
            const MaskPoint q = shape.points[static_cast<std::size_t>(k)];
            const double dx = p.x - q.x, dy = p.y - q.y;
            // The distance itself counts as near: 60 across and 80 up give 3600 + 6400 = 10000, a
            // grab. Written as a negated test so that a corner whose coordinates are not numbers
            // is skipped.
            if (!(dx * dx + dy * dy <= kGrabDistanceSquared)) continue;
            if (cornerOfShapeUnder(q) && !NearOnScreen(frame, x, y, q)) continue;
            shape.grabbed[static_cast<std::size_t>(k)] = true;
            // When corners of several shapes are grabbed, the highest slot among them ends up as
            // the current shape.
            editedShape_ = s;
            grabbed = true;
        }
    }
    if (grabbed) return true;

    // The innermost of nested shapes is the one meant: the smallest area under the mouse.
    int picked = -1;
    double smallest = kLargestPickableArea;
    for (int s = 0; s <= last; ++s) {
        if (!under[static_cast<std::size_t>(s)]) continue;
        const double area = ShapeArea(mask, s);
        // The strict comparison leaves the lowest slot chosen when two areas are equal.
        if (area < smallest) {
            smallest = area;
            picked = s;
        }
    }
    // A press on empty ground still counts as handled, since it has cleared the selection.
    if (picked < 0) return true;
    editedShape_ = picked;
    MaskShape& chosen = Slot(mask, picked);
    chosen.selected = true;
    if (!shift) {
        // Only direct neighbours of the chosen shape join; a shape touching just one of those
        // neighbours does not. Inactive slots in this range can join too.
        for (int s = 0; s <= last; ++s)
            if (SharesCorner(Slot(mask, s), chosen)) Slot(mask, s).selected = true;
    }
    return true;
}

MaskEditor::Drag MaskEditor::MouseMove(MaskSet& masks, TMys& mouse, const MaskPictureFrame& frame, int x,
                                       int y) noexcept {
    // An ignored move leaves LastX and LastY as they were.
    if (!Dragging(mouse) || !frame.HasScale()) return Drag::Ignored;
    TMaska& mask = EditedOf(masks);
    const MaskPoint to = frame.PointAt(x, y);
    // The shift of the mouse in micrometres, as the difference of the two pixel positions.
    const double dx = static_cast<double>(x - mouse.LastX) * frame.maxX / frame.width;
    // Micrometres per pixel times the pixels moved: with maxY 1000 and height 500, 3 pixels make 6
    // micrometres. The cast comes first, so the division keeps its fraction.
    const double dy = static_cast<double>(y - mouse.LastY) * frame.maxY / frame.height;
    bool moved = false;
    for (int s = 0; s <= LastSlot(mask); ++s) {
        MaskShape& shape = Slot(mask, s);
        for (int k = 0; k < 3; ++k) {
            if (!shape.grabbed[static_cast<std::size_t>(k)]) continue;
            // A grabbed corner is placed, not shifted: it jumps onto the mouse at the first move,
            // and corners grabbed together meet there in one exactly equal point.
            shape.points[static_cast<std::size_t>(k)] = to;
            moved = true;
        }
        if (shape.selected) {
            for (int k = 0; k < 3; ++k) {
                shape.points[static_cast<std::size_t>(k)].x += dx;
                shape.points[static_cast<std::size_t>(k)].y += dy;
            }
            moved = true;
        }
    }
    // Stored only after dx and dy have used the earlier position. Without it each move would add
    // the whole way since the press again.
    mouse.LastX = x;
    mouse.LastY = y;
    return moved ? Drag::Moved : Drag::NothingHeld;
}

void MaskEditor::MouseUp(MaskSet& masks, TMys& mouse, int x, int y, bool leftButton) noexcept {
    mouse.LastX = x;
    mouse.LastY = y;
    if (leftButton) mouse.LeftDown = false;
    // Goes through all slots, not just those up to LastSlot, and for any button, so no grab is
    // left over for the next drag.
    for (MaskShape& shape : EditedOf(masks).shapes)
        shape.grabbed[0] = shape.grabbed[1] = shape.grabbed[2] = false;
}

ShapeControls MaskEditor::ShowShape(const MaskSet& masks, char decimalSep) const {
    const TMaska& mask = Edited(masks);
    const MaskShape& s = Slot(mask, editedShape_);
    ShapeControls c;
    c.Label24 = lab::FormatInt(editedShape_);
    c.GroupBox2 = "Bod" + c.Label24;
    c.ComboBox7 =
        (s.ShapeKind == shape_kind::Triangle || s.ShapeKind == shape_kind::Ellipse) ? s.ShapeKind : -1;
    c.RadioGroup4 = (s.ShapeRelation == shape_relation::Or || s.ShapeRelation == shape_relation::Xor)
                        ? s.ShapeRelation
                        : -1;
    // Point k fills edits 2k and 2k + 1, the order in which SetCoordinates reads them back.
    for (int k = 0; k < 3; ++k) {
        const MaskPoint p = s.points[static_cast<std::size_t>(k)];
        c.edits[static_cast<std::size_t>(2 * k)] = lab::FormatGeneral(p.x, 15, 0, decimalSep);
        c.edits[static_cast<std::size_t>(2 * k + 1)] = lab::FormatGeneral(p.y, 15, 0, decimalSep);
    }
    c.GroupBox3 = "Selected: " + lab::FormatInt(SelectedCount(mask));
    return c;
}

} // namespace pathscope
