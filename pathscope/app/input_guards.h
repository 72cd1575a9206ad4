#pragma once
// The files the window must not lose. A file of its own that start-up could not read (the
// settings, the masks) is renamed beside itself before the close could write over it with what
// the window starts with instead; no export and no figure is written over a track file whose
// data is on screen.

#include "numbers/platform_error.h"
#include "pathscope/app/window_context.h"

#include <functional>
#include <string>
#include <vector>

namespace pathscope::app {

// One message of the failures, one below the other, each as the guard shows it (in the
// language in force, with its file and line).
void ShowTogether(const WindowContext& c, const std::vector<lab::PlatformError>& failures);

// Whether `path` is a regular file (or a link to one) with at least one byte: something a
// file written under its name would lose.
bool HoldsData(const QString& path);

// Renames the unreadable file at `path` aside (lab::SetAside) and shows `failure` with, below
// it, the name the file is kept under, or why it could not be renamed. Returns whether it was.
bool KeepUnreadable(const WindowContext& c, const std::string& path, const lab::PlatformError& failure);

// Throws lab::PlatformError (OwnMessage::WouldReplaceTrackFile, naming both files) when one of
// `outputs` is one of the track files on screen (c.state.trackFiles): the same file, by name
// or through links (lab::FirstSameFile). Nothing is written before the check.
void RefuseOutputsOverTrackFiles(const WindowContext& c, const std::vector<std::string>& outputs);

// Every write of files of the window's: refused as above before anything is written, then
// `write`, which writes `paths`, and the status bar names them, the ones that stood there before
// marked as replaced.
void WriteFiles(const WindowContext& c, const std::vector<std::string>& paths, const std::function<void()>& write);

} // namespace pathscope::app
