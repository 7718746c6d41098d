#pragma once

#include "platform/tags/UAudioAnalysis.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorlin {

struct TTagPicture
{
    static constexpr int FrontCover = 3;

    QByteArray Bytes;
    QString Mime;
    QString Description;
    /// As in ID3v2. MP4 has no types: each of its pictures is a front cover.
    int Type = FrontCover;

    bool operator==(const TTagPicture&) const = default;
};

struct TTagItem
{
    QString Key;
    /// An item that is there but empty holds one empty value.
    QStringList Values;
    /// WMA: the attribute holds its values as numbers, which players read where they ignore a text. MP4: the genre
    /// is stored by its number.
    bool AsNumbers = false;
};

struct TContainerContent
{
    TAudioProperties Properties;
    QList<TTagItem> Items;
    QList<TTagPicture> Pictures;
};

class TContainerFormat;

/// The tags of one MP4, WMA or APE file, in memory; the file is not held open. Keys are atom codes, attribute names or
/// item names. MP4's "trkn" and "disk" read as "3/12"; WMA's Content Description goes by "WM/Title", "WM/Author" and
/// "WM/Description". What is not changed here stays in the file as it is.
class TTagContainer
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTagContainer)

public:
    /// Mp4, Wma or Ape.
    explicit TTagContainer(TAudioContent fFormat);

    /// False for a file that is unreadable or of another format.
    [[nodiscard]] bool Load(const QString& fPath);
    /// Changes a copy, reads it back, and only then puts it in the file's place.
    [[nodiscard]] bool Save();
    const QString& Error() const { return oError; }

    const TAudioProperties& Properties() const { return oContent.Properties; }
    const QList<TTagItem>& Items() const { return oContent.Items; }
    QStringList Values(const QString& fKey) const { return ValuesIn(oContent, fKey); }
    /// No values remove the item. An item that is replaced keeps its kind of values.
    void SetValues(const QString& fKey, const QStringList& fValues);
    /// Whether the item holds its values as numbers.
    bool HoldsNumbers(const QString& fKey) const;
    /// The item is to be written with its values as numbers, where they are plain numbers; for an item that is given
    /// back as it was.
    void StoreAsNumbers(const QString& fKey);
    /// The item of that key as the file stores it: its key as spelled, and a value that is there but empty. None where
    /// the file has no such item.
    std::optional<TTagItem> StoredItem(const QString& fKey) const;
    /// Puts back an item that StoredItem gave for this file, in place of the item of that key.
    void PutBack(const TTagItem& fItem);

    /// APE has none.
    const QList<TTagPicture>& Pictures() const { return oContent.Pictures; }
    void SetPictures(const QList<TTagPicture>& fPictures);

private:
    bool Fail(const QString& fReason);
    bool IsSameKey(const QString& fFirst, const QString& fSecond) const;
    QStringList ValuesIn(const TContainerContent& fContent, const QString& fKey) const;
    const TTagItem* ItemOf(const QString& fKey) const;
    bool WriteChanges(const QString& fCopy);

    const TContainerFormat& oFormat;
    QString oPath;
    QString oError;
    TContainerContent oContent;
    QStringList oChangedKeys;
    bool oPicturesChanged = false;
};

} // namespace quorlin
