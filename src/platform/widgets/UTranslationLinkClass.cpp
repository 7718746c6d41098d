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

void RetranslateItems(QAbstractItemModel& fModel)
{
    for (int row = 0; row < fModel.rowCount(); ++row) {
        const QModelIndex item = fModel.index(row, 0);
        if (const auto text = Retranslated(item.data().toString()))
            fModel.setData(item, *text, Qt::DisplayRole);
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
    else if (auto* list = qobject_cast<QListWidget*>(&fWidget))
        RetranslateItems(*list->model());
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
