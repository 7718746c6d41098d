// Paths that come from other programs, by dragging or through the clipboard.
#pragma once

#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace quorlin {

/// Sorted ignoring case, each once, whether it exists or not.
QStringList DroppedPaths(const QMimeData& fData);
/// Those that are folders and, when allowed, files.
QStringList CollectDroppedFiles(const QStringList& fPaths, bool fFoldersOnly);
/// The handler gets the DroppedPaths once the drag is over, so it may ask questions and take its time. Names that are
/// not UTF-8 cannot be opened: they are listed to the user instead.
void AcceptDroppedFiles(QWidget& fWidget, std::function<void(const QStringList&)> fHandler);

/// One for each line that is not blank. Blanks around a path are dropped, unless they belong to its name.
QStringList PathsOnClipboard();

} // namespace quorlin
