# Layers of the libraries, lowest first. A library may link libraries of its own layer or of a
# layer below it, never of one above: the pure computation can never pick up the session, the
# session never a widget, pathscope-batch never the window. lab_check_layers() refuses, at
# configure time, every link that goes up. A library that declares no layer counts as "shared"
# (numbers, files, the converters), so it too may link nothing above.
set(LAB_LAYERS
  shared   # lab_numbers, lab_fileio, lab_cmdline, the converters' libraries
  core     # text tables, track files, the point and trajectory tables, the pipeline
  input    # the mouse's buttons and drag state, for every picture that is dragged
  masks    # the sixteen masks, their file and editor arithmetic
  select   # the filter's criteria and RowPasses
  views    # histogram, summary, statistics, correlation, exports, colour scale, figures' axes
  view3d   # the 3D scene and camera
  post     # smoothing, radial coordinates, radii
  texts    # language rows, own messages, stored settings, data paths
  session  # TrackSession and the operations both fronts call
  widgets  # shared Qt widgets: ImageBox, RadioGroup
  panels   # the panels and painters of each subsystem (Qt)
  fronts)  # the window's controllers and TForm1, pathscope-batch

function(lab_layer target layer)
  list(FIND LAB_LAYERS ${layer} index)
  if(index LESS 0)
    message(FATAL_ERROR "lab_layer(${target} ${layer}): no such layer; the layers are ${LAB_LAYERS}")
  endif()
  set_property(TARGET ${target} PROPERTY LAB_LAYER_INDEX ${index})
  set_property(GLOBAL APPEND PROPERTY LAB_LAYERED_TARGETS ${target})
endfunction()

function(_lab_layer_of target out)
  get_target_property(index ${target} LAB_LAYER_INDEX)
  if(NOT index AND NOT index STREQUAL "0")
    set(index 0)
  endif()
  set(${out} ${index} PARENT_SCOPE)
endfunction()

function(lab_check_layers)
  set(libraries)
  _lab_collect_targets(${CMAKE_SOURCE_DIR} libraries)
  foreach(target ${libraries})
    _lab_layer_of(${target} own)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
    foreach(link ${links})
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      _lab_layer_of(${link} theirs)
      if(theirs GREATER own)
        list(GET LAB_LAYERS ${own} ownName)
        list(GET LAB_LAYERS ${theirs} theirName)
        message(FATAL_ERROR "${target} (layer ${ownName}) links ${link} of the higher layer ${theirName}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Every library target of the programs defined in `dir` and the folders below it: the helpers
# of tests, benchmarks and fuzzers stand outside the layers.
function(_lab_collect_targets dir out)
  set(found ${${out}})
  if(dir MATCHES "/(bench|fuzz)(/|$)|tests$")
    set(${out} ${found} PARENT_SCOPE)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "LIBRARY$")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _lab_collect_targets(${sub} found)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
