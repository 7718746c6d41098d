/*
 * Takes in paths from a drag or from the clipboard. For drags, an event filter on the widget
 * accepts local files as a copy. On the drop it reads the paths at once, sets aside the names that
 * are not UTF-8, and hands over the rest from the event loop, after any running operation. The
 * clipboard is read line by line instead.
 */
#include "foundation/ui/UDroppedFiles.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"

#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace quorlin {

namespace {

/// File managers send such names byte for byte; Qt reads them with replacement characters, so no file has them.
QStringList NamesThatAreNotUtf8(const QMimeData& fData)
{
    // The raw bytes are checked, before Qt turns them into text: "%C3%A9" is valid, a lone "%E9"
    // is not. The names are returned in the form that DroppedPaths gives them, so that the two
    // lists can be compared.
    QStringList names;
    for (const QUrl& url : fData.urls()) {
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (url.isLocalFile() && !path.isValidUtf8())
            names.append(WithoutTrailingSlash(url.toLocalFile()));
    }
    return names;
}

class TDropTarget : public QObject
{
public:
    // The widget becomes the parent, so the filter and its handler go when the widget does.
    TDropTarget(QWidget& fWidget, std::function<void(const QStringList&)> fHandler)
        : QObject(&fWidget), oHandler(std::move(fHandler))
    {}

    bool eventFilter(QObject*, QEvent* fEvent) override
    {
        const QEvent::Type type = fEvent->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // The events for entering and moving derive from QDropEvent, so one cast serves all three
        // types.
        auto* drop = static_cast<QDropEvent*>(fEvent);
        // A drag without a local file, or one that cannot be copied, is left to the widget's own
        // handling.
        if (!drop->possibleActions().testFlag(Qt::CopyAction) ||
            std::ranges::none_of(drop->mimeData()->urls(), &QUrl::isLocalFile))
            return false;
        // Never a move: the file manager would delete what it dropped.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // The mime data belongs to the drag and may be gone afterwards, so the lists are made
            // now and captured by value.
            QStringList paths = DroppedPaths(*drop->mimeData());
            const QStringList unnamed = NamesThatAreNotUtf8(*drop->mimeData());
            paths.removeIf([&](const QString& fPath) { return unnamed.contains(fPath); });
            // What is dropped while an operation runs waits for its end, and never starts inside it.
            const auto deliver = [this, paths, unnamed] {
                if (!unnamed.isEmpty())
                    ShowWarningBox(TFileScannerIOUtils::BadNamesHeading() + "\n\n" +
                                   TFileScannerIOUtils::FirstLines(unnamed));
                if (!paths.isEmpty())
                    oHandler(paths);
            };
            // The drop event must return first, or the other program would wait for our message
            // boxes. Whether the widget is held off is asked when the timer fires, not at the
            // drop.
            QTimer::singleShot(0, this, [this, deliver] {
                if (IsHeldOff(*this))
                    TLongOperation::WhenIdle(this, deliver);
                else
                    deliver();
            });
        }
        return true;
    }

private:
    std::function<void(const QStringList&)> oHandler;
};

} // namespace

QStringList DroppedPaths(const QMimeData& fData)
{
    QStringList paths;
    for (const QUrl& url : fData.urls()) {
        if (url.isLocalFile())
            paths.append(WithoutTrailingSlash(url.toLocalFile()));
    }
    // This compares with case, though the sort ignores it: "A.txt" and "a.txt" both stay.
    paths.removeDuplicates();
    paths.sort(Qt::CaseInsensitive);
    return paths;
}

QStringList CollectDroppedFiles(const QStringList& fPaths, bool fFoldersOnly)
{
    QStringList kept = fPaths;
    // What does not exist is neither folder nor file, and goes in both modes. The order of the
    // rest is kept.
    kept.removeIf([&](const QString& fPath) {
        const QFileInfo item(fPath);
        return !item.isDir() && (fFoldersOnly || !item.isFile());
    });
    return kept;
}

void AcceptDroppedFiles(QWidget& fWidget, std::function<void(const QStringList&)> fHandler)
{
    fWidget.setAcceptDrops(true);
    fWidget.installEventFilter(new TDropTarget(fWidget, std::move(fHandler)));
}

QStringList PathsOnClipboard()
{
    QStringList paths;
    for (const QString& line : SplitToList(ToEditorLineBreaks(QApplication::clipboard()->text()), "\n")) {
        // The untrimmed line is tried first, as a file name may begin or end with a blank.
        const QString text = QFileInfo::exists(line) ? line : line.trimmed();
        if (!text.isEmpty())
            paths.append(text.startsWith("file://") ? QUrl(text).toLocalFile() : text);
    }
    return paths;
}

} // namespace quorlin
