#pragma once

#include "tagio/UTagMaps.h"

#include <QWidget>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QFormLayout;

namespace quorlin {

/// Edits the 21 keys and the line separator of one format.
class TTagMappingFrame : public QWidget
{
    Q_OBJECT

public:
    enum class TKind { Flac, ID3v2, Wma };

    TTagMappingFrame(TKind fKind, const TTagMap& fMap);

    /// What is left blank keeps its old value, as it would on the next load.
    TTagMap FromGUIToCommonTags() const;

private:
    struct TRow
    {
        /// Stands for the key's prefix; none where the field's key takes no prefix.
        QCheckBox* Box = nullptr;
        QComboBox* Key = nullptr;
    };

    QWidget* MakeGroup(const QString& fCaption, TSetEnumTags fTags);
    void AddRow(QFormLayout& fLayout, TEnumTags fTag);
    void OfferFrames(QComboBox& fList);
    void FollowNumber(TEnumTags fNumber, TEnumTags fCount);
    QString PrefixOf(TEnumTags fTag) const;

    TKind oKind;
    TTagMap oMap;
    std::array<TRow, CommonTagCount> oRows;
    QComboBox* oSeparator;
    QAbstractItemModel* oFrameList = nullptr;
};

} // namespace quorlin
