// taglib-writer FILE: tags the file through the outside tag library's own writers, as the programs built on it do, so
// that the corpus holds files whose layout none of our code chose.
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: taglib-writer FILE\n", stderr);
        return 2;
    }
    TagLib::FileRef file(argv[1]);
    if (file.isNull()) {
        std::fprintf(stderr, "%s: not a file that the library can tag\n", argv[1]);
        return 1;
    }
    const auto text = [](const char* fValue) { return TagLib::String(fValue, TagLib::String::UTF8); };
    TagLib::PropertyMap properties;
    properties.insert("TITLE", TagLib::StringList(text("Ave verum corpus \xe2\x80\x93 motet")));
    TagLib::StringList artists(text("Choir"));
    artists.append(text("Organ"));
    properties.insert("ARTIST", artists);
    properties.insert("ALBUM", TagLib::StringList(text("Gradualia")));
    properties.insert("ALBUMARTIST", TagLib::StringList(text("The Sixteen")));
    properties.insert("COMPOSER", TagLib::StringList(text("Byrd")));
    properties.insert("DATE", TagLib::StringList(text("1995")));
    properties.insert("TRACKNUMBER", TagLib::StringList(text("3/12")));
    properties.insert("DISCNUMBER", TagLib::StringList(text("1/2")));
    properties.insert("GENRE", TagLib::StringList(text("Classical")));
    properties.insert("COMMENT", TagLib::StringList(text("Taped in Oxford")));
    properties.insert("COMPILATION", TagLib::StringList(text("1")));
    properties.insert("ALBUMSORT", TagLib::StringList(text("Gradualia I")));
    properties.insert("MUSICBRAINZ_TRACKID", TagLib::StringList(text("ee55-ff66")));
    file.file()->setProperties(properties);
    return file.save() ? 0 : 1;
}
