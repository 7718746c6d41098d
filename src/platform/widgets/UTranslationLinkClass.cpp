#include "platform/widgets/UTranslationLinkClass.h"

#include "platform/desktop/ULanguage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

namespace quorlin {

namespace {

constexpr const char* CaptionProperties[] = {"text",      "title",           "iconText",       "toolTip",
                                             "statusTip", "whatsThis",       "windowTitle",    "prefix",
                                             "suffix",    "placeholderText", "accessibleName", "accessibleDescription"};

void RetranslateProperties(QObject& fObject)
{
    for (const char* name : CaptionProperties) {
        // What stands in an edit is the user's, even when it began as a translated proposal.
        if (qobject_cast<QLineEdit*>(&fObject) && qstrcmp(name, "text") == 0)
            continue;
        // Some captions default to another one and follow it by themselves: these are equal by now.
        const QString caption = fObject.property(name).toString();
        if (const auto text = Retranslated(caption); text && *text != caption)
            fObject.setProperty(name, *text);
    }
}

void RetranslateTabs(QTabBar& fTabs)
{
    for (int tab = 0; tab < fTabs.count(); ++tab) {
        if (const auto text = Retranslated(fTabs.tabText(tab)))
            fTabs.setTabText(tab, *text);
        if (const auto text = Retranslated(fTabs.tabToolTip(tab)))
            fTabs.setTabToolTip(tab, *text);
    }
}

/// Every cell of the items of a list, a table or a tree that the program filled itself, not those of the library's
/// models, whose cells are data.
void RetranslateItems(QAbstractItemModel& fModel, const QModelIndex& fParent = {})
{
    for (int row = 0; row < fModel.rowCount(fParent); ++row) {
        for (int column = 0; column < fModel.columnCount(fParent); ++column) {
            const QModelIndex item = fModel.index(row, column, fParent);
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                if (const auto text = Retranslated(item.data(role).toString()))
                    fModel.setData(item, *text, role);
            }
            if (column == 0 && fModel.hasChildren(item))
                RetranslateItems(fModel, item);
        }
    }
}

void RetranslateColumns(QHeaderView& fHeader)
{
    QAbstractItemModel* model = fHeader.model();
    if (!model || fHeader.orientation() != Qt::Horizontal)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (const auto text = Retranslated(model->headerData(column, Qt::Horizontal).toString()))
            model->setHeaderData(column, Qt::Horizontal, *text, Qt::DisplayRole);
    }
    fHeader.viewport()->update();
}

void Retranslate(QWidget& fWidget)
{
    RetranslateProperties(fWidget);
    for (QAction* action : fWidget.actions() + fWidget.findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        RetranslateProperties(*action);

    if (auto* tabs = qobject_cast<QTabBar*>(&fWidget))
        RetranslateTabs(*tabs);
    else if (auto* combo = qobject_cast<QComboBox*>(&fWidget))
        RetranslateItems(*combo->model());
    else if (qobject_cast<QListWidget*>(&fWidget) || qobject_cast<QTreeWidget*>(&fWidget) ||
             qobject_cast<QTableWidget*>(&fWidget))
        RetranslateItems(*static_cast<QAbstractItemView&>(fWidget).model());
    else if (auto* header = qobject_cast<QHeaderView*>(&fWidget))
        RetranslateColumns(*header);
}

} // namespace

TTranslationLink::TTranslationLink(QObject* fParent) : QObject(fParent)
{
    OnLanguageChange(this, [] {
        // A new caption may make a widget rebuild its children.
        const QWidgetList all = QApplication::allWidgets();
        for (const QPointer<QWidget>& widget : QList<QPointer<QWidget>>(all.begin(), all.end())) {
            if (widget)
                Retranslate(*widget);
        }
    });
}

} // namespace quorlin
