/*
 * Serves the fields and pictures of a FLAC file from one tag object, oFlacTag, which a loading
 * fills and the other overrides read or change. Changes to texts and pictures stay in memory until
 * StoreTag saves them to the file. ReadFields and WriteFields wrap those of the base class, so
 * that an undo can give fields back with their old places and spellings.
 */
#pragma once

#include "tagio/UAudioFileClass.h"
#include "tagio/flac/UFlacTagClass.h"

namespace quorlin {

/// FLAC: Vorbis comments under the names of FlacTagMap and VorbisCustomNames, and PICTURE blocks.
class TFlacFileCorvane : public TAudioFile
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFlacFileCorvane)

public:
    void CloseFile() override { oFlacTag.CloseFile(); }

private:
    bool LoadTag(TPictureLoading fPictures) override;
    std::optional<TPictureLoading> LoadTagToWrite() override;
    /// Whether the codec's answer to a loading lets the tag be used.
    bool TookTag(TFlacResult fCode);
    bool StoreTag() override;
    void ReadAudioProperties(TAudioDataRead& fRecord) const override;
    const std::optional<TFileFacts>* FactsOfLoading() const override { return &oFlacTag.FileFacts(); }

    TFieldKey KeyOf(TEnumTags fTag) const override;
    bool IsWritableKey(const QString& fKey) const override;
    QString LineSeparator() const override;
    QStringList Values(const QString& fKey) const override { return oFlacTag.GetMultipleValues(fKey); }
    void SetValues(const QString& fKey, const QStringList& fValues) override
    {
        oFlacTag.SetMultipleValues(fKey, fValues);
    }
    TAudioDataRead ReadFields() const override;
    bool WriteFields(const TAudioDataWrite& fRecord) override;
    QString Text(const QString& fKey) const override { return oFlacTag.ReadFrameByNameAsText(fKey); }
    void SetText(const QString& fKey, const QString& fText) override { oFlacTag.SetTextFrameText(fKey, fText); }
    QList<TRawTag> RawTags() const override;
    std::optional<QString> TextElsewhere(TEnumTags fTag) const override { return TextUnderCommonName(fTag); }

    bool HasFrontCover() const override { return LastFrontCover() >= 0; }
    QByteArray FrontCover() const override;
    bool ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription) override;
    void RemovePictures(bool fFrontCoversOnly) override;
    QByteArray PicturesForm() const override;
    // Checks each block before it replaces the list, so a form that fails returns false and leaves
    // the pictures as they were.
    bool PutBackPictures(const QByteArray& fForm) override;

    // Looks the key up in the maps afresh; KeyOf calls it only when its thread holds no copy that
    // still matches them.
    static TFieldKey KeyFromMaps(TEnumTags fTag);
    /// -1 for none.
    int LastFrontCover() const;

    TFlacTag oFlacTag;
};

} // namespace quorlin
