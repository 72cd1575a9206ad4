/*
 * Groups the window's controllers in one struct of owning pointers, so that a single object holds
 * them and ends their lives together.
 */
#pragma once
// The window's controllers, one per panel or area, as TForm1 makes and holds them.

#include "pathscope/app/controllers/correlation_controller.h"
#include "pathscope/app/controllers/desktop_controller.h"
#include "pathscope/app/controllers/export_controller.h"
#include "pathscope/app/controllers/figure_controller.h"
#include "pathscope/app/controllers/filter_controller.h"
#include "pathscope/app/controllers/histogram_controller.h"
#include "pathscope/app/controllers/lagrangian_controller.h"
#include "pathscope/app/controllers/load_controller.h"
#include "pathscope/app/controllers/mask_controller.h"
#include "pathscope/app/controllers/post_controller.h"
#include "pathscope/app/controllers/settings_controller.h"
#include "pathscope/app/controllers/view3d_controller.h"

#include <memory>

namespace pathscope::app {

// A pointer is null until its controller is put in, and the struct can be moved but not copied.
// Members are destroyed in the reverse of their order here, the desktop controller first and the
// settings controller last, so a controller that needs another during its own destruction must
// stand below it.
struct WindowControllers {
    std::unique_ptr<SettingsController> settings;
    std::unique_ptr<HistogramController> histogram;
    std::unique_ptr<LoadController> load;
    std::unique_ptr<FilterController> filter;
    std::unique_ptr<CorrelationController> correlation;
    std::unique_ptr<ExportController> exports;
    std::unique_ptr<PostController> post;
    std::unique_ptr<View3DController> view3d;
    std::unique_ptr<MaskController> masks;
    std::unique_ptr<FigureController> figures;
    std::unique_ptr<LagrangianController> lagrangian;
    std::unique_ptr<DesktopController> desktop;
};

} // namespace pathscope::app
