#pragma once

#include "albums/UAbstractSearchClass.h"

#include <pugixml.hpp>

namespace quorlin {

/// Albums for a disc's table of contents from the GD3 SOAP service, with their classical credits and cover.
class TGD3Search : public TAbstractSearch
{
public:
    TGD3Search()
        : TAbstractSearch(esGD3, {"gd3//address", "gd3//namespace", "gd3//user", "gd3//password", "gd3//productcode"})
    {}

    /// The offsets of the tracks and the length of the disc, in frames, between blanks.
    QString CDID;

protected:
    int Search() override;
    int Lookup() override;

private:
    using TArguments = std::initializer_list<std::pair<const char*, QString>>;

    /// Hands the operation's result element to the reader, and gives a TSearchResult.
    int Call(const QString& fOperation, TArguments fArguments, const std::function<int(pugi::xml_node)>& fRead) const;
    QByteArray Envelope(const QString& fOperation, TArguments fArguments) const;
    int RetrieveAlbum(int fCode, const std::function<void(pugi::xml_node)>& fRead) const;
    void ProcessLookUpPage(pugi::xml_node fAlbum);
};

} // namespace quorlin
