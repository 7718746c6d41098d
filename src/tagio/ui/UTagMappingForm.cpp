/*
 * Shows one page for each entry of TagMapSections, filled from the process-wide TagMaps. Page,
 * frame and section share one index, which HideWMA and Proceed rely on. Proceeding checks the
 * pages, then writes the maps, then saves them, and takes the write back if saving fails.
 */
#include "tagio/ui/UTagMappingForm.h"

#include "foundation/UMessageService.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "tagio/ui/UTagMappingFrame.h"

#include <QTabWidget>

namespace quorlin {

TTagMappingForm::TTagMappingForm(QWidget* fOwner) : TDialogForm(fOwner, tr("Tag mapping")), oPages(new QTabWidget)
{
    using enum TTagMappingFrame::TKind;
    for (size_t page = 0; page < oFrames.size(); ++page) {
        const auto& [name, map] = TagMapSections[page];
        // A map that is neither the FLAC nor the WMA one, such as AifTagMap, is edited as ID3v2.
        const auto kind = map == &TTagMaps::FlacTagMap ? Flac : map == &TTagMaps::WmaTagMap ? Wma : ID3v2;
        oFrames[page] = new TTagMappingFrame(kind, TagMaps().*map);
        oFrames[page]->setObjectName(QString("TagMapping%1Frame").arg(name));
        oPages->addTab(oFrames[page], name);
    }
    Body().addWidget(oPages);
    AddProceedAndCancel();
}

void TTagMappingForm::HideWMA()
{
    for (int page = 0; page < oPages->count(); ++page) {
        const auto map = TagMapSections[page].Map;
        oPages->setTabVisible(page, map != &TTagMaps::WmaTagMap && map != &TTagMaps::AifTagMap);
    }
}

bool TTagMappingForm::Proceed()
{
    // No map is touched until each page is free of collisions, so a refused page leaves TagMaps as
    // it was.
    for (size_t page = 0; page < oFrames.size(); ++page) {
        const TCustomNames customNames = CustomNamesOf(TagMapSections[page].Map, CustomTables());
        if (const QString collisions = CollidingFields(oFrames[page]->FromGUIToCommonTags(), customNames);
            !collisions.isEmpty()) {
            oPages->setCurrentIndex(static_cast<int>(page));
            ShowErrorBox(tr("In the %1 tag mapping, these fields share one tag: %2. Give each a tag of its own.")
                             .arg(TagMapSections[page].Name, collisions));
            return false;
        }
    }
    // Serves twice: to tell whether anything changed, and to put the old maps back when
    // SaveTagMaps fails.
    const TTagMaps before = TagMaps();
    for (size_t page = 0; page < oFrames.size(); ++page)
        TagMaps().*TagMapSections[page].Map = oFrames[page]->FromGUIToCommonTags();
    oChanged = TagMaps() != before;
    if (!oChanged || SaveTagMaps())
        return true;
    TagMaps() = before;
    ShowErrorBox(tr("The tag mapping cannot be saved in %1").arg(CustomLabelsFileName()));
    return false;
}

} // namespace quorlin
