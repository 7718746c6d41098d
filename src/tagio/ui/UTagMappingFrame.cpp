/*
 * Shows one editable row per tag, in a standard, an own and sometimes a disputed group, and builds
 * a new map from the rows on request. The constructor makes the groups, AddRow enters each row in
 * oRows under its tag, and FromGUIToCommonTags reads oRows back. A key with a prefix is split into
 * a check box and the bare key for display, and joined again on reading. oMap stays as it was
 * given.
 */
#include "tagio/ui/UTagMappingFrame.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULanguage.h"
#include "tagio/files/UContainerFileClass.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QStandardItemModel>

namespace quorlin {

namespace {

using TKind = TTagMappingFrame::TKind;

// Taken out of the standard group by the constructor. This set and DisputedTags must not overlap,
// since a tag in two groups would overwrite its entry in oRows.
constexpr TSetEnumTags OwnTags{etComposition, etInstruments, etEpoque, etPictureFileName, ettech};

/// The fields whose keys differ from program to program.
TSetEnumTags DisputedTags(TKind fKind)
{
    if (fKind == TKind::Flac)
        return {etAlbumArtists, etRating, etGrouping, etTrackCount, etCDNumber, etCDCount};
    return fKind == TKind::Wma ? TSetEnumTags{etRating, etTrackCount} : TSetEnumTags();
}

// These rows are shown but disabled, and FromGUIToCommonTags still reads their text. The ID3v2
// counts change only through FollowNumber.
TSetEnumTags ReadOnlyTags(TKind fKind)
{
    if (fKind == TKind::ID3v2)
        return {etTrackCount, etCDCount, etPictureFileName};
    return fKind == TKind::Wma ? TWmaFile::FixedTags : TSetEnumTags();
}

// Serves FLAC and WMA; ID3v2 rows get the frame list instead. A tag without an entry offers one
// key, that of a default TTagMaps: for WMA, etTrackCount offers two keys, but etCDNumber only the
// default.
QStringList Suggestions(TKind fKind, TEnumTags fTag)
{
    QMap<TEnumTags, QStringList> keys{{etInstruments, {"INSTRUMENTS", "INSTRUMENT"}},
                                      {etTrackCount, {"TRACKCOUNT", "TRACKTOTAL"}}};
    if (fKind == TKind::Wma) {
        keys[etRating] = {"RATING", "WM/ProviderRating", "WM/SharedUserRating"};
    } else {
        keys.insert({{etPublisher, {"ORGANIZATION", "COPYRIGHT"}},
                     {etEpoque, {"EPOQUE", "PERIOD"}},
                     {etAlbumArtists, {"ALBUMARTISTS", "ALBUMARTIST", "ALBUM ARTIST"}},
                     {etCDNumber, {"CDNUMBER", "DISCNUMBER"}},
                     {etCDCount, {"CDCOUNT", "DISCTOTAL"}}});
    }
    const TTagMaps defaults;
    return keys.value(fTag, {(fKind == TKind::Wma ? defaults.WmaTagMap : defaults.FlacTagMap).Keys[fTag]});
}

/// Each line of the file has a frame's identifier and its English and French descriptions, between tabs.
QAbstractItemModel* LoadFrameList(QObject* fParent)
{
    auto* model = new QStandardItemModel(0, 2, fParent);
    model->setHorizontalHeaderLabels({TTagMappingFrame::tr("Code"), TTagMappingFrame::tr("Desc.")});
    // If the file cannot be read, the list has headings but no rows, and keys can still be typed.
    const QString text = DecodeText(ReadWholeFile(ShippedDataFolder() + "Mp3FramesDoc.bin").value_or(QByteArray()));
    for (const QString& line : SplitToStrings(text, "\n", true, false)) {
        // The language's number is used directly as the cell's index. A line too short for it gets
        // an empty description.
        const QStringList cells = line.split('\t');
        model->appendRow({new QStandardItem(cells[0]), new QStandardItem(cells.value(int(ActiveLanguage())))});
    }
    return model;
}

} // namespace

TTagMappingFrame::TTagMappingFrame(TKind fKind, const TTagMap& fMap)
    : oKind(fKind), oMap(fMap), oSeparator(new QComboBox)
{
    oSeparator->setObjectName("EDSeparator");
    oSeparator->setEditable(true);
    oSeparator->addItems({DefaultLineSeparator, ";", "|", "//"});
    oSeparator->setEditText(fMap.LineSeparator);
    oSeparator->setToolTip(tr("Stands between several values that are stored in one tag"));

    const TSetEnumTags disputed = DisputedTags(fKind);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeGroup(tr("Standard (modify at your own risk)"), CommonTags - OwnTags - disputed), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(MakeGroup(tr("Quorlin Custom"), OwnTags));
    if (!disputed.IsEmpty())
        right->addWidget(
            MakeGroup(fKind == TKind::Flac ? tr("Commonly used but no consensus") : tr("Commonly used"), disputed));
    auto* separator = new QFormLayout;
    separator->addRow(tr("Line separator"), oSeparator);
    right->addLayout(separator);
    if (fKind != TKind::Wma) {
        auto* note = new QLabel(fKind == TKind::Flac ? tr("To declare a tag as \"MULTI-KEY\", set a check on its name")
                                                     : tr("To declare a tag as \"CUSTOM\", set a check on its name"));
        note->setWordWrap(true);
        right->addWidget(note);
    }
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    if (fKind == TKind::ID3v2) {
        FollowNumber(etTrackNumber, etTrackCount);
        FollowNumber(etCDNumber, etCDCount);
    }
}

// An empty result means that the key takes no prefix: for each WMA tag, and for FLAC tags outside
// OnePerLineTags.
QString TTagMappingFrame::PrefixOf(TEnumTags fTag) const
{
    if (oKind == TKind::ID3v2)
        return UserTextPrefix;
    return oKind == TKind::Flac && OnePerLineTags.Contains(fTag) ? MultiKeyPrefix : QString();
}

QWidget* TTagMappingFrame::MakeGroup(const QString& fCaption, TSetEnumTags fTags)
{
    auto* group = new QGroupBox(fCaption);
    auto* layout = new QFormLayout(group);
    layout->setVerticalSpacing(4);
    for (const TEnumTags tag : fTags)
        AddRow(*layout, tag);
    return group;
}

void TTagMappingFrame::AddRow(QFormLayout& fLayout, TEnumTags fTag)
{
    const QString name = EnumTagsTostring(fTag, false);
    const QString prefix = PrefixOf(fTag);
    // Has a value only when the stored key carries the prefix. Otherwise the whole key is shown
    // and the box starts unchecked.
    const auto behindPrefix = prefix.isEmpty() ? std::nullopt : KeyBehindPrefix(oMap.Keys[fTag], prefix);
    const bool isEditable = !ReadOnlyTags(oKind).Contains(fTag);

    auto* key = oRows[fTag].Key = new QComboBox;
    key->setObjectName("ED" + name);
    key->setAccessibleName(TagCaption(fTag));
    key->setEditable(true);
    // The ID3v2 rows share one model, so a typed key that one combo box inserted would turn up in
    // the others.
    key->setInsertPolicy(QComboBox::NoInsert);
    // Qt's default completer would extend the typed text inline and so could change the key.
    key->setCompleter(nullptr);
    key->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    key->setMinimumContentsLength(oKind == TKind::Wma ? 26 : 16);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    key->setEnabled(isEditable);
    if (oKind == TKind::ID3v2)
        OfferFrames(*key);
    else
        key->addItems(Suggestions(oKind, fTag));
    // Must follow the filling of the list, which puts the first entry into the edit field.
    key->setEditText(behindPrefix.value_or(oMap.Keys[fTag]));

    const bool isAlwaysMulti = oKind == TKind::Flac && JoinedValueTags.Contains(fTag);
    if (prefix.isEmpty() && !isAlwaysMulti)
        return fLayout.addRow(TagCaption(fTag), key);
    auto* box = new QCheckBox(TagCaption(fTag));
    box->setObjectName("Lb" + name);
    box->setChecked(isAlwaysMulti || behindPrefix);
    box->setEnabled(isEditable && !isAlwaysMulti);
    // A FLAC tag in JoinedValueTags shows a fixed check for information only. With Box left null,
    // its key is written without a prefix.
    oRows[fTag].Box = isAlwaysMulti ? nullptr : box;
    fLayout.addRow(box, key);
}

void TTagMappingFrame::OfferFrames(QComboBox& fList)
{
    // The file is read on first use, and the model then serves each ID3v2 row of this frame, which
    // owns it.
    if (!oFrameList)
        oFrameList = LoadFrameList(this);
    auto* view = new QTreeView;
    view->setRootIsDecorated(false);
    // The combo box takes its text from column 0, so choosing a row enters the code and not the
    // description.
    fList.setModel(oFrameList);
    fList.setView(view);
    fList.setMaxVisibleItems(16);
    view->resizeColumnToContents(0);
    view->setMinimumWidth(fontMetrics().averageCharWidth() * 62);
}

/// One frame holds both.
void TTagMappingFrame::FollowNumber(TEnumTags fNumber, TEnumTags fCount)
{
    // Both rows must exist by now, with their boxes, which ID3v2 rows have because PrefixOf gives
    // UserTextPrefix for each tag. The link runs one way, as the count's row is disabled.
    connect(oRows[fNumber].Key, &QComboBox::editTextChanged, oRows[fCount].Key, &QComboBox::setEditText);
    connect(oRows[fNumber].Box, &QCheckBox::toggled, oRows[fCount].Box, &QCheckBox::setChecked);
}

TTagMap TTagMappingFrame::FromGUIToCommonTags() const
{
    TTagMap map = oMap;
    for (const TEnumTags tag : CommonTags) {
        const auto& [box, list] = oRows[tag];
        // With a prefix P and the box checked, "MOOD" is stored as "P+MOOD".
        if (const QString key = list->currentText().trimmed(); !key.isEmpty())
            map.Keys[tag] = box && box->isChecked() ? PrefixOf(tag) + '+' + key : key;
    }
    // Trimmed only for the test: a separator such as " / " keeps its blanks.
    if (!oSeparator->currentText().trimmed().isEmpty())
        map.LineSeparator = oSeparator->currentText();
    return map;
}

} // namespace quorlin
