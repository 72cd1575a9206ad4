#pragma once
// The mask editor: what its buttons, choosers, edits and the mouse on the picture do to the
// sixteen masks. The editor owns only the choice of the mask shown (EditedMask, 0..15) and of
// the current shape (EditedShape, 0..255); the masks and the mouse-drag state belong to the
// window and are passed in. Each operation that can change a mask's shapes says whether it did,
// so that the window can let the selection and the views see the edit at once.
//
// Picking on the picture works in micrometres: a press grabs every corner within 100 um (of
// any active shape; a drag moves all of them to the mouse, so shared corners stay together).
// A press inside a shape the click could pick is different for that shape's own corners (and
// corners exactly equal to them): they are grabbed only when the press is also within 6
// pixels of where the corner is drawn, since a small shape lies wholly within 100 um of its
// corners and a click inside it means the shape. Without a corner grabbed the press selects
// the smallest active shape under the mouse and, unless Shift is held, every shape glued to
// it at an exactly equal corner. The step and rotation buttons act on the selected shapes.
// Without a scale (see MaskPictureFrame) the mouse does nothing.

#include "pathscope/masks/mask_model.h"
#include "pathscope/masks/mask_picture.h"
#include "pathscope/input/mouse_drag.h"

#include <array>
#include <string>

namespace pathscope {

// The four step buttons, each moving the selected shapes by 10 micrometres. "^" and "v" change
// x (right and left in the picture), "<" and ">" change y (up and down in the picture).
enum class MaskStep {
    Button19, // "^": x + 10
    Button22, // "v": x - 10
    Button20, // "<": y - 10
    Button21, // ">": y + 10
};

// What the controls of the current shape and of the selection show.
struct ShapeControls {
    std::string GroupBox2;            // "Bod" directly followed by the slot number
    std::string Label24;              // the slot number
    int ComboBox7 = -1;               // the kind's item (0 triangle, 1 ellipse); -1 for another kind
    int RadioGroup4 = -1;             // the relation's item (0 OR, 1 XOR); -1 for AND or another
    std::array<std::string, 6> edits; // Edit13..Edit18: x0, y0, x1, y1, x2, y2 (general format)
    std::string GroupBox3;            // "Selected: " and the number of selected slots
};

class MaskEditor {
  public:
    int EditedMask() const noexcept { return editedMask_; }
    int EditedShape() const noexcept { return editedShape_; }
    const TMaska& Edited(const MaskSet& masks) const noexcept {
        return masks[static_cast<std::size_t>(editedMask_)];
    }

    // Button15: the first mask and its first slot.
    void Reset() noexcept;
    // ComboBox6: shows mask `index`; the current slot stays, even beyond that mask's last
    // shape. An index outside 0..15 changes nothing (false).
    bool ChooseMask(int index) noexcept;

    // "<" (Button16): the previous slot, stopping at 0.
    void PreviousShape() noexcept;
    // ">" (Button17): the next slot, stopping at 255; a slot above LastShape becomes the
    // default triangle and the mask's last shape. True when the mask changed.
    bool NextShape(MaskSet& masks) noexcept;
    // "Delete" (Button18): deactivates the current slot (relation OR) and closes the gap, the
    // slots after it moving down by one up to LastShape. The mask always changes.
    void DeleteShape(MaskSet& masks) noexcept;
    // "New" (Button24): activates the slot after LastShape as it stands and makes it current.
    // A full mask (LastShape 255) has no such slot: nothing changes (false).
    bool NewShape(MaskSet& masks) noexcept;
    // ComboBox7 and RadioGroup4: the current shape's kind and relation from the item index;
    // an index the chooser does not offer changes nothing (false).
    bool SetKind(MaskSet& masks, int item) noexcept;
    bool SetRelation(MaskSet& masks, int item) noexcept;
    // Enter in Edit13..Edit18: x0, y0, x1, y1, x2, y2 of the current shape from the six texts in
    // this order, stopping without a message at the first that is not a number (the earlier
    // ones stay). Returns the number of values set.
    int SetCoordinates(MaskSet& masks, const std::array<std::string, 6>& texts, char decimalSep) noexcept;

    // The step buttons on every selected slot 0..LastShape, active or not. True when one moved.
    bool Step(MaskSet& masks, MaskStep step) noexcept;
    // The rotation buttons: the selected slots turn about the area-weighted centre of the
    // active selected ones, by `angleDegrees` (clockwise in the picture). Returns the centre
    // ((0, 0) with nothing selected).
    MaskPoint Rotate(MaskSet& masks, double angleDegrees) noexcept;
    // The angle of Edit12: its number, or 0 for a text that is not one.
    static double RotationAngle(const std::string& text, char decimalSep) noexcept;

    // The mouse on the picture at pixel (x, y). A press returns false when it was ignored (no
    // scale); it leaves the shapes where they are. Only the left button drags.
    bool MouseDown(MaskSet& masks, TMys& mouse, const MaskPictureFrame& frame, int x, int y, bool leftButton,
                   bool shift) noexcept;
    // Whether a move now drags: the left button went down on the picture and is held.
    static bool Dragging(const TMys& mouse) noexcept { return mouse.LeftDown; }
    // While dragging: grabbed corners go to the mouse, selected shapes move with it. Outside a
    // drag, or without a scale, the move is ignored.
    enum class Drag { Ignored, NothingHeld, Moved };
    Drag MouseMove(MaskSet& masks, TMys& mouse, const MaskPictureFrame& frame, int x, int y) noexcept;
    // The release lets go of every grabbed corner of the edited mask; the selection stays.
    void MouseUp(MaskSet& masks, TMys& mouse, int x, int y, bool leftButton) noexcept;

    // ShowShape: the controls of the current shape, and the selection's count.
    ShapeControls ShowShape(const MaskSet& masks, char decimalSep) const;

  private:
    TMaska& EditedOf(MaskSet& masks) const noexcept { return masks[static_cast<std::size_t>(editedMask_)]; }
    MaskShape& Current(MaskSet& masks) const noexcept {
        return EditedOf(masks).shapes[static_cast<std::size_t>(editedShape_)];
    }

    int editedMask_ = 0;
    int editedShape_ = 0;
};

// Number of slots 0..LastShape of `mask` with the selected flag.
int SelectedCount(const TMaska& mask) noexcept;

} // namespace pathscope
