#pragma once

#include "albums/UAbstractSearchClass.h"

#include <QCoreApplication>

namespace quorlin {

/// What the frames show for a kind of source.
struct TServiceLook
{
    // The list of albums
    bool Genre;
    bool Year;
    bool Browse;
    bool SaveCovers;
    // The album
    bool Cover;
    bool Creators;
    bool OriginalYear;
    bool DiscNumbers;
    bool TrackArtist;
    bool Editable;
    const char* IdLabel;
};

inline const TServiceLook& LookOf(TenumServices fKind)
{
    static constexpr const char* CDId = QT_TRANSLATE_NOOP("quorlin::TServiceLook", "CD Id");
    // clang-format off
    static constexpr TServiceLook looks[] = {
        // Genre Year   Browse Save   Cover  Creators Original Discs  Artist Edit
        {false,  false, true,  true,  true,  true,    true,    false, false, true,  "ASIN"},  // esAmazon
        {true,   true,  false, false, false, false,   false,   false, true,  true,  CDId},    // esFreeDB
        {true,   true,  false, false, false, false,   false,   true,  true,  true,  CDId},    // esItunes
        {false,  false, false, true,  true,  false,   false,   true,  true,  false, CDId},    // esQuorlin
        {true,   false, false, true,  true,  true,    false,   false, true,  true,  "ASIN"},  // esGD3
    };
    // clang-format on
    return looks[fKind];
}

/// The caption of the album's identifier, in the active language.
inline QString IdCaption(const TServiceLook& fLook)
{
    return QCoreApplication::translate("quorlin::TServiceLook", fLook.IdLabel);
}

} // namespace quorlin
