#pragma once

#include "foundation/UMyGraphics.h"
#include "library/tables/UDBLogicalObjectClass.h"

namespace quorlin {

/// The digest of the stock picture for titles without a cover.
inline const QString NoCoverMD5 = QStringLiteral("N/A");
/// The longer side of a stored cover.
inline constexpr int LibraryCoverSide = 256;

/// 32 hexadecimal digits in upper case.
QString StreamMD5Hex(const QByteArray& fStream);

/// Each distinct cover once, reduced, under the digest of its bytes.
class TDBCovers : public TCustomAudioDBObjects
{
public:
    TDBCovers(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback)
        : TCustomAudioDBObjects(fDBobj, fFeedback, "COVERS", TKeys::Given)
    {}

    /// False also for an empty picture.
    bool Insert(const QString& fMD5, const QString& fType, const QByteArray& fBytes);
    bool CoverExist(const QString& fMD5) const;
    bool StoreCoverOnce(const QString& fMD5, const TPictureStream& fPicture);
    /// Empty when there is no such cover.
    TPictureStream SelectOne(const QString& fMD5) const;
    /// A null picture when there is no such cover.
    QImage AssignCoverToPicture(const QString& fMD5) const { return LoadPictureFromStream(SelectOne(fMD5).Bytes); }
    /// MD5, GT and COVER of all covers, or of the first so many.
    std::unique_ptr<TDataset> Select(std::optional<int> fFirst = {}) const;

    bool _InsertNoCoverPicture();
    /// Keeps the stock picture.
    bool Empty() { return oDBObj.EXECQuery("DELETE FROM COVERS WHERE MD5 <> ?", {NoCoverMD5}); }
    bool EmptyAll() { return Clear(); }

    /// Replaces the keys in IDS by the dataset's first column.
    bool FillUpAlbumCompoNDX(const TDataset& fDataset);
};

} // namespace quorlin
