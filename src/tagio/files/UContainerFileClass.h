// The formats whose tags the platform layer reads and writes.
#pragma once

#include "platform/tags/UTagContainerClass.h"
#include "tagio/UAudioFileClass.h"

namespace quorlin {

class TContainerFile : public TAudioFile
{
protected:
    explicit TContainerFile(TAudioContent fFormat) : oContainer(fFormat) {}

    virtual QString KeyName(TEnumTags fTag) const = 0;

    bool LoadTag(TPictureLoading) override { return oContainer.Load(FileName()) || Fail(oContainer.Error()); }
    bool StoreTag() override { return oContainer.Save() || Fail(oContainer.Error()); }
    void ReadAudioProperties(TAudioDataRead& fRecord) const override;

    TAudioDataRead ReadFields() const override;
    bool WriteFields(const TAudioDataWrite& fRecord) override;
    TFieldKey KeyOf(TEnumTags fTag) const override;
    QString LineSeparator() const override;
    QStringList Values(const QString& fKey) const override { return oContainer.Values(fKey); }
    void SetValues(const QString& fKey, const QStringList& fValues) override { oContainer.SetValues(fKey, fValues); }
    QList<TRawTag> RawTags() const override;

    bool HasFrontCover() const override { return FirstFrontCover() != nullptr; }
    QByteArray FrontCover() const override { return HasFrontCover() ? FirstFrontCover()->Bytes : QByteArray(); }
    bool ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription) override;
    void RemovePictures(bool fFrontCoversOnly) override;
    QByteArray PicturesForm() const override;
    bool PutBackPictures(const QByteArray& fForm) override;
    /// MP4's pictures have no types: the first is the cover that players show, and the others stay when it is
    /// replaced.
    virtual bool PicturesHaveTypes() const { return true; }

private:
    const TTagPicture* FirstFrontCover() const;

    TTagContainer oContainer;
};

/// WMA: attributes under the names of WmaTagMap and WmaCustomNames, but for five fields that have standard ones.
class TWmaFile : public TContainerFile
{
public:
    TWmaFile() : TContainerFile(TAudioContent::Wma) {}

    /// The fields whose entries in the map are not used.
    static constexpr TSetEnumTags FixedTags{etTrackNumber, etTitle, etArtist, etCDNumber, etCDCount};

private:
    QString KeyName(TEnumTags fTag) const override;
    QString LineSeparator() const override;
};

/// Monkey's Audio: items of fixed names, and VorbisCustomNames. It embeds no pictures.
class TAPEFile : public TContainerFile
{
public:
    TAPEFile() : TContainerFile(TAudioContent::Ape) {}

private:
    QString KeyName(TEnumTags fTag) const override;
    std::optional<QString> TextElsewhere(TEnumTags fTag) const override;
    bool TakesPictures() const override { return false; }
};

} // namespace quorlin
