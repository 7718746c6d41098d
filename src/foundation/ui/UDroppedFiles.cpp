#include "foundation/ui/UDroppedFiles.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"

#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace quorlin {

namespace {

class TDropTarget : public QObject
{
public:
    TDropTarget(QWidget& fWidget, std::function<void(const QStringList&)> fHandler)
        : QObject(&fWidget), oHandler(std::move(fHandler))
    {}

    bool eventFilter(QObject*, QEvent* fEvent) override
    {
        const QEvent::Type type = fEvent->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(fEvent);
        if (!drop->possibleActions().testFlag(Qt::CopyAction) ||
            std::ranges::none_of(drop->mimeData()->urls(), &QUrl::isLocalFile))
            return false;
        // Never a move: the file manager would delete what it dropped.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // What is dropped while an operation runs waits for its end, and never starts inside it.
            QTimer::singleShot(0, this, [this, paths = DroppedPaths(*drop->mimeData())] {
                if (IsHeldOff(*this))
                    TLongOperation::WhenIdle(this, [this, paths] { oHandler(paths); });
                else
                    oHandler(paths);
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
    paths.removeDuplicates();
    paths.sort(Qt::CaseInsensitive);
    return paths;
}

QStringList CollectDroppedFiles(const QStringList& fPaths, bool fFoldersOnly)
{
    QStringList kept = fPaths;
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
        const QString text = QFileInfo::exists(line) ? line : line.trimmed();
        if (!text.isEmpty())
            paths.append(text.startsWith("file://") ? QUrl(text).toLocalFile() : text);
    }
    return paths;
}

} // namespace quorlin
