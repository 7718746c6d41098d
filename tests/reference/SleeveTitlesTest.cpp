// Titles as record sleeves print them, written from the repertoire rather than from the data. Each names its work by
// what the work's coded text must hold. A title may miss its work, but must never be matched alone to another.
#include "library/database/UDMAbsReferenceData.h"
#include "reference/UReferenceDataClass.h"
#include "reference/tools/UReferenceBuilder.h"
#include "support/UTestSupport.h"

#include <iostream>

namespace quorlin::test {
namespace {

// Looks up titles in a reference of musical works and checks which work, if any, the lookup
// settles on. A title query is one string: the title, an '@' and the composer. It goes through the
// fixture's two helpers: Candidates returns whatever was found, Written returns a coded work only
// if the lookup is sure of exactly one. The sleeve titles run against the shipped database, where
// misses are tolerated up to a limit and wrong answers are not. The second group of tests first
// builds a small database from text, because its outcomes depend on absent works as much as on
// present ones.
struct TSleeveTitle
{
    // The rows for Bach and Schumann carry the given name, since either family name alone finds
    // several composers, as the test of composers' names below demands. A new row for a shared
    // family name needs the same care, or its query is ambiguous before the title is even
    // considered.
    const char* Composer;
    // It need not contain what the marks ask for. "Brandenburg Concerto No. 5 in D major" has no
    // catalogue number, yet its mark is "<CBWV~1050>", so the lookup can reach that work only
    // through the words, the number and the key.
    const char* Title;
    // The brackets decide how strict a mark is. "<O6>" is not part of "<O6/8>" or "<O64>", so a
    // closed mark stands for that one number. A mark left open, such as "<O64", accepts both the
    // whole work "<O64>" and a piece of it, "<O64/1>", for titles where either is a right answer.
    // Where no number identifies the work, a word and a number are combined, as in "Hungarian"
    // with "<R5>", because many works share an "<R5>".
    QStringList Marks; // all of them are in the right work's coded text, in any case
};

// clang-format off
const TSleeveTitle SleeveTitles[] = {
    {"Bach, Johann Sebastian", "Cello Suite No. 1 in G major, BWV 1007", {"<CBWV~1007>"}},
    {"Bach, Johann Sebastian", "Toccata and Fugue in D minor, BWV 565", {"<CBWV~565>"}},
    {"Bach, Johann Sebastian", "Brandenburg Concerto No. 3 in G major, BWV 1048", {"<CBWV~1048>"}},
    {"Bach, Johann Sebastian", "Brandenburg Concerto No. 5 in D major", {"<CBWV~1050>"}},
    {"Bach, Johann Sebastian", "Goldberg Variations, BWV 988", {"<CBWV~988>"}},
    {"Bach, Johann Sebastian", "Mass in B minor, BWV 232", {"<CBWV~232>"}},
    {"Bach, Johann Sebastian", "St Matthew Passion, BWV 244", {"<CBWV~244>"}},
    {"Bach, Johann Sebastian", "Violin Concerto in A minor, BWV 1041", {"<CBWV~1041>"}},
    {"Bach, Johann Sebastian", "Concerto for Two Violins in D minor, BWV 1043", {"<CBWV~1043>"}},
    {"Bach, Johann Sebastian", "Orchestral Suite No. 3 in D major, BWV 1068", {"<CBWV~1068>"}},
    {"Bach, Johann Sebastian", "Partita No. 2 in D minor for solo violin, BWV 1004", {"<CBWV~1004>"}},
    {"Bach, Johann Sebastian", "Italian Concerto in F major, BWV 971", {"<CBWV~971>"}},
    {"Bach, Johann Sebastian", "Prelude and Fugue in C major, BWV 846", {"<CBWV~846>"}},
    {"Bach, Johann Sebastian", "Cantata BWV 140 \"Wachet auf, ruft uns die Stimme\"", {"<CBWV~140>"}},
    {"Bach, Johann Sebastian", "Magnificat in D major, BWV 243", {"<CBWV~243>"}},
    {"Bach, Johann Sebastian", "Christmas Oratorio, BWV 248", {"<CBWV~248>"}},
    {"Bach, Johann Sebastian", "The Art of Fugue, BWV 1080", {"<CBWV~1080>"}},
    {"Bach, Johann Sebastian", "Musical Offering, BWV 1079", {"<CBWV~1079>"}},
    {"Bach, Johann Sebastian", "Passacaglia and Fugue in C minor, BWV 582", {"<CBWV~582>"}},
    {"Bach, Johann Sebastian", "Harpsichord Concerto No. 1 in D minor, BWV 1052", {"<CBWV~1052>"}},
    {"Bach, Johann Sebastian", "St John Passion, BWV 245", {"<CBWV~245>"}},
    {"Bach, Johann Sebastian", "Cello Suite No. 6 in D major, BWV 1012", {"<CBWV~1012>"}},
    {"Bach, Johann Sebastian", "English Suite No. 2 in A minor, BWV 807", {"<CBWV~807>"}},
    {"Bach, Johann Sebastian", "French Suite No. 5 in G major, BWV 816", {"<CBWV~816>"}},
    {"Bach, Johann Sebastian", "Cantata \"Herz und Mund und Tat und Leben\", BWV 147", {"<CBWV~147>"}},
    {"Vivaldi", "The Four Seasons: Spring, RV 269", {"<CRV~269>"}},
    {"Vivaldi", "The Four Seasons: Winter, RV 297", {"<CRV~297>"}},
    {"Vivaldi", "Gloria in D major, RV 589", {"<CRV~589>"}},
    {"Vivaldi", "Concerto for Two Trumpets in C major, RV 537", {"<CRV~537>"}},
    {"Vivaldi", "Mandolin Concerto in C major, RV 425", {"<CRV~425>"}},
    {"Vivaldi", "Stabat Mater, RV 621", {"<CRV~621>"}},
    {"Vivaldi", "Concerto alla rustica in G major, RV 151", {"<CRV~151>"}},
    {"Vivaldi", "Nisi Dominus, RV 608", {"<CRV~608>"}},
    {"Vivaldi", "Flute Concerto \"Il gardellino\", RV 428", {"<CRV~428>"}},
    {"Handel", "Messiah, HWV 56", {"<CHWV~56>"}},
    {"Handel", "Water Music Suite No. 1 in F major, HWV 348", {"<CHWV~348>"}},
    {"Handel", "Music for the Royal Fireworks, HWV 351", {"<CHWV~351>"}},
    {"Handel", "Zadok the Priest, HWV 258", {"<CHWV~258>"}},
    {"Handel", "Concerto grosso in D major, Op. 6 No. 5", {"<CHWV~323>"}},
    {"Handel", "Organ Concerto in F major, Op. 4 No. 4", {"<CHWV~292>"}},
    {"Handel", "Giulio Cesare in Egitto, HWV 17", {"<CHWV~17>"}},
    {"Handel", "Dixit Dominus, HWV 232", {"<CHWV~232>"}},
    {"Handel", "Israel in Egypt", {"Israel in Egypt"}},
    {"Handel", "Rinaldo", {"Rinaldo"}},
    {"Handel", "Suite No. 5 in E major \"The Harmonious Blacksmith\", HWV 430", {"<CHWV~430>"}},
    {"Brahms", "Symphony No. 1 in C minor, Op. 68", {"<O68>"}},
    {"Brahms", "Symphony No. 4 in E minor, Op. 98", {"<O98>"}},
    {"Brahms", "Piano Concerto No. 2 in B flat major, Op. 83", {"<O83>"}},
    {"Brahms", "Violin Concerto in D major, Op. 77", {"<O77>"}},
    {"Brahms", "Ein deutsches Requiem, Op. 45", {"<O45>"}},
    {"Brahms", "Hungarian Dance No. 5 in G minor", {"Hungarian", "<R5>"}},
    {"Brahms", "Clarinet Quintet in B minor, Op. 115", {"<O115>"}},
    {"Brahms", "Double Concerto in A minor, Op. 102", {"<O102>"}},
    {"Brahms", "Academic Festival Overture, Op. 80", {"<O80>"}},
    {"Brahms", "Variations on a Theme by Haydn, Op. 56a", {"<O56a>"}},
    {"Brahms", "Piano Quintet in F minor, Op. 34", {"<O34>"}},
    {"Brahms", "Intermezzo in A major, Op. 118 No. 2", {"<O118/2>"}},
    {"Brahms", "Cello Sonata No. 1 in E minor, Op. 38", {"<O38>"}},
    {"Brahms", "Violin Sonata No. 1 in G major, Op. 78", {"<O78>"}},
    {"Brahms", "Alto Rhapsody, Op. 53", {"<O53>"}},
    {"Brahms", "Wiegenlied, Op. 49 No. 4", {"<O49/4>"}},
    {"Tchaikovsky", "Symphony No. 6 in B minor \"Pathétique\", Op. 74", {"<O74>"}},
    {"Tchaikovsky", "Piano Concerto No. 1 in B flat minor, Op. 23", {"<O23>"}},
    {"Tchaikovsky", "Violin Concerto in D major, Op. 35", {"<O35>"}},
    {"Tchaikovsky", "Swan Lake, Op. 20", {"<O20>"}},
    {"Tchaikovsky", "The Nutcracker, Op. 71", {"<O71>"}},
    {"Tchaikovsky", "1812 Overture, Op. 49", {"<O49>"}},
    {"Tchaikovsky", "Serenade for Strings in C major, Op. 48", {"<O48>"}},
    {"Tchaikovsky", "Romeo and Juliet, Fantasy Overture", {"Romeo"}},
    {"Tchaikovsky", "Variations on a Rococo Theme, Op. 33", {"<O33>"}},
    {"Tchaikovsky", "Symphony No. 4 in F minor, Op. 36", {"<O36>"}},
    {"Tchaikovsky", "Symphony No. 5 in E minor, Op. 64", {"<O64>"}},
    {"Tchaikovsky", "The Sleeping Beauty, Op. 66", {"<O66>"}},
    {"Tchaikovsky", "Eugene Onegin, Op. 24", {"<O24>"}},
    {"Tchaikovsky", "Capriccio italien, Op. 45", {"<O45>"}},
    {"Tchaikovsky", "Souvenir de Florence, Op. 70", {"<O70>"}},
    {"Schumann, Robert", "Piano Concerto in A minor, Op. 54", {"<O54>"}},
    {"Schumann, Robert", "Symphony No. 3 in E flat major \"Rhenish\", Op. 97", {"<O97>"}},
    {"Schumann, Robert", "Kinderszenen, Op. 15", {"<O15>"}},
    {"Schumann, Robert", "Carnaval, Op. 9", {"<O9>"}},
    {"Schumann, Robert", "Dichterliebe, Op. 48", {"<O48>"}},
    {"Schumann, Robert", "Kreisleriana, Op. 16", {"<O16>"}},
    {"Schumann, Robert", "Cello Concerto in A minor, Op. 129", {"<O129>"}},
    {"Schumann, Robert", "Piano Quintet in E flat major, Op. 44", {"<O44>"}},
    {"Schumann, Robert", "Symphony No. 1 in B flat major \"Spring\", Op. 38", {"<O38>"}},
    {"Schumann, Robert", "Fantasie in C major, Op. 17", {"<O17>"}},
    {"Schumann, Robert", "Frauenliebe und -leben, Op. 42", {"<O42>"}},
    {"Liszt", "Hungarian Rhapsody No. 2 in C sharp minor", {"Hungarian", "<R2>"}},
    {"Liszt", "Liebestraum No. 3 in A flat major", {"Liebestr", "<R3>"}},
    {"Liszt", "Piano Sonata in B minor, S. 178", {"<CS~178>"}},
    {"Liszt", "La campanella", {"campanella"}},
    {"Liszt", "Piano Concerto No. 1 in E flat major", {"<R1>", "<TEf-M>"}},
    {"Liszt", "Les préludes", {"préludes"}},
    {"Liszt", "Mephisto Waltz No. 1", {"Mephisto", "<R1>"}},
    {"Liszt", "Consolation No. 3 in D flat major", {"<R3>", "<TDf-M>"}},
    {"Liszt", "Totentanz", {"Totentanz"}},
    {"Liszt", "A Faust Symphony", {"Faust"}},
    {"Rachmaninoff", "Piano Concerto No. 2 in C minor, Op. 18", {"<O18>"}},
    {"Rachmaninoff", "Piano Concerto No. 3 in D minor, Op. 30", {"<O30>"}},
    {"Rachmaninoff", "Rhapsody on a Theme of Paganini, Op. 43", {"<O43>"}},
    {"Rachmaninoff", "Symphony No. 2 in E minor, Op. 27", {"<O27>"}},
    {"Rachmaninoff", "Prelude in C sharp minor, Op. 3 No. 2", {"<O3/2>"}},
    {"Rachmaninoff", "Vocalise, Op. 34 No. 14", {"<O34/14>"}},
    {"Rachmaninoff", "Symphonic Dances, Op. 45", {"<O45>"}},
    {"Rachmaninoff", "All-Night Vigil, Op. 37", {"<O37>"}},
    {"Rachmaninoff", "Isle of the Dead, Op. 29", {"<O29>"}},
    {"Rachmaninoff", "Cello Sonata in G minor, Op. 19", {"<O19>"}},
    {"Shostakovich", "Symphony No. 5 in D minor, Op. 47", {"<O47>"}},
    {"Shostakovich", "Symphony No. 7 in C major \"Leningrad\", Op. 60", {"<O60>"}},
    {"Shostakovich", "String Quartet No. 8 in C minor, Op. 110", {"<O110>"}},
    {"Shostakovich", "Piano Concerto No. 2 in F major, Op. 102", {"<O102>"}},
    {"Shostakovich", "Cello Concerto No. 1 in E flat major, Op. 107", {"<O107>"}},
    {"Shostakovich", "Violin Concerto No. 1 in A minor, Op. 77", {"<O77>"}},
    {"Shostakovich", "24 Preludes and Fugues, Op. 87", {"<O87"}},
    {"Shostakovich", "Piano Quintet in G minor, Op. 57", {"<O57>"}},
    {"Shostakovich", "Symphony No. 10 in E minor, Op. 93", {"<O93>"}},
    {"Shostakovich", "Jazz Suite No. 2", {"Jazz Suite", "<R2>"}},
    {"Prokofiev", "Peter and the Wolf, Op. 67", {"<O67>"}},
    {"Prokofiev", "Romeo and Juliet, Op. 64", {"<O64"}},
    {"Prokofiev", "Symphony No. 1 in D major \"Classical\", Op. 25", {"<O25>"}},
    {"Prokofiev", "Piano Concerto No. 3 in C major, Op. 26", {"<O26>"}},
    {"Prokofiev", "Piano Sonata No. 7 in B flat major, Op. 83", {"<O83>"}},
    {"Prokofiev", "Violin Concerto No. 2 in G minor, Op. 63", {"<O63>"}},
    {"Prokofiev", "Lieutenant Kijé Suite, Op. 60", {"<O60>"}},
    {"Prokofiev", "Symphony No. 5 in B flat major, Op. 100", {"<O100>"}},
    {"Prokofiev", "Alexander Nevsky, Op. 78", {"<O78>"}},
    {"Debussy", "Clair de lune", {"Clair de lune"}},
    {"Debussy", "Prélude à l'après-midi d'un faune", {"faune"}},
    {"Debussy", "La mer", {"La mer"}},
    {"Debussy", "Suite bergamasque", {"bergamasque"}},
    {"Debussy", "Rêverie", {"Rêverie"}},
    {"Debussy", "Arabesque No. 1", {"Arabesque", "<R1>"}},
    {"Debussy", "String Quartet in G minor, Op. 10", {"<O10>"}},
    {"Debussy", "Children's Corner", {"Children"}},
    {"Debussy", "Pelléas et Mélisande", {"Pelléas"}},
    {"Debussy", "Estampes", {"Estampes"}},
    {"Ravel", "Boléro", {"Boléro"}},
    {"Ravel", "Pavane pour une infante défunte", {"Pavane"}},
    {"Ravel", "Daphnis et Chloé", {"Daphnis"}},
    {"Ravel", "Piano Concerto in G major", {"Concerto", "<TG-M>"}},
    {"Ravel", "Piano Concerto for the Left Hand in D major", {"<TD-M>"}},
    {"Ravel", "Gaspard de la nuit", {"Gaspard"}},
    {"Ravel", "Le tombeau de Couperin", {"tombeau"}},
    {"Ravel", "String Quartet in F major", {"<TF-M>"}},
    {"Ravel", "Ma mère l'Oye", {"Oye"}},
    {"Ravel", "La valse", {"La valse"}},
    {"Ravel", "Rapsodie espagnole", {"Rapsodie"}},
    {"Ravel", "Tzigane", {"Tzigane"}},
    {"Mahler", "Symphony No. 1 in D major \"Titan\"", {"Symphony", "<R1>"}},
    {"Mahler", "Symphony No. 2 \"Resurrection\"", {"Symphony", "<R2>"}},
    {"Mahler", "Symphony No. 5 in C sharp minor", {"Symphony", "<R5>"}},
    {"Mahler", "Das Lied von der Erde", {"Lied von der Erde"}},
    {"Mahler", "Kindertotenlieder", {"Kindertotenlieder"}},
    {"Mahler", "Symphony No. 9 in D major", {"Symphony", "<R9>"}},
    {"Mahler", "Rückert-Lieder", {"Rückert"}},
    {"Bruckner", "Symphony No. 4 in E flat major \"Romantic\", WAB 104", {"<CWAB~104>"}},
    {"Bruckner", "Symphony No. 7 in E major", {"Symphony", "<R7>"}},
    {"Bruckner", "Symphony No. 8 in C minor, WAB 108", {"<CWAB~108>"}},
    {"Bruckner", "Te Deum in C major", {"Te Deum"}},
    {"Sibelius", "Finlandia, Op. 26", {"<O26>"}},
    {"Sibelius", "Violin Concerto in D minor, Op. 47", {"<O47>"}},
    {"Sibelius", "Symphony No. 2 in D major, Op. 43", {"<O43>"}},
    {"Sibelius", "Valse triste", {"Valse triste"}},
    {"Sibelius", "Karelia Suite, Op. 11", {"<O11>"}},
    {"Sibelius", "The Swan of Tuonela", {"Tuonela"}},
    {"Sibelius", "Symphony No. 5 in E flat major, Op. 82", {"<O82>"}},
    {"Grieg", "Piano Concerto in A minor, Op. 16", {"<O16>"}},
    {"Grieg", "Peer Gynt Suite No. 1, Op. 46", {"<O46>"}},
    {"Grieg", "Holberg Suite, Op. 40", {"<O40>"}},
    {"Grieg", "Wedding Day at Troldhaugen, Op. 65 No. 6", {"<O65/6>"}},
    {"Elgar", "Enigma Variations, Op. 36", {"<O36>"}},
    {"Elgar", "Cello Concerto in E minor, Op. 85", {"<O85>"}},
    {"Elgar", "Pomp and Circumstance March No. 1 in D major", {"Pomp", "<R1>"}},
    {"Elgar", "Salut d'amour, Op. 12", {"<O12>"}},
    {"Elgar", "Serenade for Strings in E minor, Op. 20", {"<O20>"}},
    {"Elgar", "Violin Concerto in B minor, Op. 61", {"<O61>"}},
    {"Wagner", "Tristan und Isolde", {"Tristan"}},
    {"Wagner", "Die Walküre", {"Walküre"}},
    {"Wagner", "Siegfried Idyll", {"Siegfried Idyll"}},
    {"Wagner", "Tannhäuser", {"Tannhäuser"}},
    {"Wagner", "Lohengrin", {"Lohengrin"}},
    {"Wagner", "Wesendonck Lieder", {"Wesendonck"}},
    {"Verdi", "La traviata", {"traviata"}},
    {"Verdi", "Messa da Requiem", {"Requiem"}},
    {"Verdi", "Aida", {"Aida"}},
    {"Verdi", "Rigoletto", {"Rigoletto"}},
    {"Verdi", "Otello", {"Otello"}},
    {"Verdi", "Nabucco", {"Nabucco"}},
    {"Puccini", "La bohème", {"bohème"}},
    {"Puccini", "Tosca", {"Tosca"}},
    {"Puccini", "Madama Butterfly", {"Butterfly"}},
    {"Puccini", "Turandot", {"Turandot"}},
    {"Saint-Saëns", "Symphony No. 3 in C minor \"Organ\", Op. 78", {"<O78>"}},
    {"Saint-Saëns", "Le carnaval des animaux", {"carnaval"}},
    {"Saint-Saëns", "Danse macabre, Op. 40", {"<O40>"}},
    {"Saint-Saëns", "Introduction and Rondo capriccioso, Op. 28", {"<O28>"}},
    {"Saint-Saëns", "Cello Concerto No. 1 in A minor, Op. 33", {"<O33>"}},
    {"Saint-Saëns", "Piano Concerto No. 2 in G minor, Op. 22", {"<O22>"}},
    {"Fauré", "Requiem, Op. 48", {"<O48>"}},
    {"Fauré", "Pavane, Op. 50", {"<O50>"}},
    {"Fauré", "Élégie, Op. 24", {"<O24>"}},
    {"Fauré", "Après un rêve, Op. 7 No. 1", {"<O7/1>"}},
    {"Fauré", "Dolly Suite, Op. 56", {"<O56>"}},
    {"Bartók", "Concerto for Orchestra", {"Orchestra"}},
    {"Bartók", "Music for Strings, Percussion and Celesta", {"Percussion"}},
    {"Bartók", "Romanian Folk Dances", {"Romanian"}},
    {"Bartók", "String Quartet No. 4", {"Quartet", "<R4>"}},
    {"Stravinsky", "The Rite of Spring", {"Rite"}},
    {"Stravinsky", "The Firebird", {"Firebird"}},
    {"Stravinsky", "Petrushka", {"Petrushka"}},
    {"Stravinsky", "Pulcinella Suite", {"Pulcinella"}},
    {"Stravinsky", "Symphony of Psalms", {"Psalms"}},
    {"Berlioz", "Symphonie fantastique, Op. 14", {"<O14>"}},
    {"Berlioz", "Harold en Italie, Op. 16", {"<O16>"}},
    {"Bizet", "Carmen", {"Carmen"}},
    {"Bizet", "L'Arlésienne Suite No. 1", {"Arlésienne"}},
    {"Smetana", "Má vlast: Vltava", {"Vltava"}},
    {"Mussorgsky", "Pictures at an Exhibition", {"Pictures"}},
    {"Mussorgsky", "Night on Bald Mountain", {"Bald"}},
    {"Rimsky-Korsakov", "Scheherazade, Op. 35", {"<O35>"}},
    {"Rimsky-Korsakov", "Capriccio espagnol, Op. 34", {"<O34>"}},
    {"Vaughan Williams", "The Lark Ascending", {"Lark"}},
    {"Vaughan Williams", "Fantasia on a Theme by Thomas Tallis", {"Tallis"}},
    {"Holst", "The Planets, Op. 32", {"<O32>"}},
    {"Britten", "The Young Person's Guide to the Orchestra, Op. 34", {"<O34>"}},
    {"Britten", "War Requiem, Op. 66", {"<O66>"}},
    {"Gershwin", "Rhapsody in Blue", {"Rhapsody in Blue"}},
    {"Gershwin", "An American in Paris", {"American in Paris"}},
    {"Satie", "Gymnopédie No. 1", {"Gymnop", "<R1>"}},
    {"Paganini", "24 Caprices for Solo Violin, Op. 1", {"<O1"}},
    {"Paganini", "Violin Concerto No. 1 in D major, Op. 6", {"<O6>"}},
    {"Corelli", "Concerto grosso in G minor \"Christmas\", Op. 6 No. 8", {"<O6/8>"}},
    {"Purcell", "Dido and Aeneas, Z. 626", {"<CZ~626>"}},
    {"Monteverdi", "Vespro della Beata Vergine", {"Vespro"}},
    {"Monteverdi", "L'Orfeo", {"Orfeo"}},
    {"Rameau", "Les Indes galantes", {"Indes galantes"}},
    {"Weber", "Der Freischütz", {"Freischütz"}},
    {"Weber", "Clarinet Concerto No. 1 in F minor, Op. 73", {"<O73>"}},
    {"Rossini", "Il barbiere di Siviglia", {"barbiere"}},
    {"Rossini", "Guillaume Tell", {"Tell"}},
    {"Franck", "Violin Sonata in A major", {"<TA-M>"}},
    {"Franck", "Symphony in D minor", {"<TD-m>"}},
    {"Janáček", "Sinfonietta", {"Sinfonietta"}},
    {"Nielsen", "Symphony No. 4 \"The Inextinguishable\", Op. 29", {"<O29>"}},
    {"Scriabin", "The Poem of Ecstasy, Op. 54", {"<O54>"}},
    {"Strauss, Richard", "Also sprach Zarathustra, Op. 30", {"<O30>"}},
    {"Strauss, Richard", "Don Juan, Op. 20", {"<O20>"}},
    {"Strauss, Richard", "Four Last Songs", {"Four Last"}},
    {"Strauss, Richard", "Der Rosenkavalier, Op. 59", {"<O59>"}},
    {"Strauss, Johann II", "An der schönen blauen Donau, Op. 314", {"<O314>"}},
    {"Strauss, Johann II", "Die Fledermaus", {"Fledermaus"}},
    {"Strauss, Johann II", "Tritsch-Tratsch-Polka, Op. 214", {"<O214>"}},
    {"Bach, Johann Sebastian", "Cantata BWV 82 \"Ich habe genug\"", {"<CBWV~82>"}},
    {"Bach, Johann Sebastian", "Sheep May Safely Graze, from BWV 208", {"<CBWV~208"}},
    {"Bach, Johann Sebastian", "Air on the G String", {"<CBWV~1068"}},
    {"Mozart", "Piano Sonata No. 11 in A major \"Alla Turca\", K. 331", {"<CK~331>"}},
    {"Mozart", "Symphony No. 40 in G minor", {"<CK~550>"}},
    {"Mozart", "Eine kleine Nachtmusik", {"<CK~525>"}},
    {"Beethoven", "Symphony No. 9 in D minor \"Choral\"", {"<O125>"}},
    {"Beethoven", "Für Elise", {"<O{59>"}},
    {"Chopin", "Nocturne in E flat major, Op. 9 No. 2", {"<O9/2>"}},
    {"Chopin", "Minute Waltz", {"<O64/1>"}},
    {"Schubert", "Ave Maria, D. 839", {"<CD~839>"}},
    {"Schubert", "Symphony No. 9 in C major \"The Great\", D. 944", {"<CD~944>"}},
    {"Haydn, Joseph", "Trumpet Concerto in E flat major, Hob. VIIe:1", {"<CHob~VIIe:1>"}},
    {"Haydn, Joseph", "Symphony No. 94 in G major \"Surprise\"", {"<CHob~I:94>"}},
    {"Dvořák", "Humoresque in G flat major, Op. 101 No. 7", {"<O101/7>"}},
    {"Mendelssohn", "Wedding March from A Midsummer Night's Dream", {"<O61"}},
    {"Tchaikovsky", "Dance of the Sugar Plum Fairy from The Nutcracker", {"<O71"}},
    {"Pachelbel", "Canon in D major", {"Canon"}},
    {"Albinoni", "Adagio in G minor", {"Adagio"}},
    {"Barber", "Adagio for Strings", {"Adagio"}},
    {"Orff", "Carmina Burana", {"Carmina"}},
    {"Rodrigo", "Concierto de Aranjuez", {"<NConcierto de Aranjuez>"}},
    {"Joplin", "Maple Leaf Rag", {"<NMaple Leaf Rag>"}},
    {"Handel", "Water Music", {"<NWater Music>"}},
    {"Vivaldi", "Guitar Concerto in D major", {"<CRV~93>"}},
    {"Schubert", "Impromptu D.899-3", {"<CD~899/3>"}},
    {"Mozart, Wolfgang Amadeus", "Klaviersonate A-Dur KV 331", {"<CK~331>"}},
    {"Beethoven", "Piano Sonata No. 26 in E flat major, Op. 81", {"<O81a>"}},
    {"Hensel", "Piano Trio in D minor, Op. 11", {"<NTrio>", "<O11>"}},
    {"Fanny Hensel", "Das Jahr", {"<NDas Jahr>"}},
};
// clang-format on

/// A reference database and cleaning's lookup of titles in it.
class TitlesLookup : public testing::Test
{
protected:
    // Opens the given database for the lookups of the fixture. SetUp of each derived fixture has
    // to call it, because the members below are constructed earlier, when no file has been named
    // yet.
    void Connect(const QString& fFile)
    {
        // The file has to be set before Connect, which takes no argument and so has no other way
        // here to learn which database is meant.
        Module.SetConnectionParameters(fFile);
        // A failed ASSERT returns from this helper only, not from the SetUp that called it.
        // GoogleTest still skips the test body after a fatal failure in SetUp, so no title is
        // looked up without a connection. Code added to a SetUp after this call would run all the
        // same.
        ASSERT_TRUE(Module.Connect());
    }

    // Gives every record that the lookup returns and drops its Sure flag, so a hit here means that
    // the work is offered, not that it would be written. The list may be empty or hold several
    // works, and the tests use it without regard to order.
    QList<TReferenceCompositionRecord> Candidates(const QString& fValue) { return Lookup.FindString(fValue).Records; }
    /// What cleaning would write without asking: nothing unless the lookup is sure of one work.
    QString Written(const QString& fValue)
    {
        // Sure and Records have to come from the same answer, so the result is kept here rather
        // than asked for twice.
        const auto found = Lookup.FindString(fValue);
        // Both conditions are needed. A single record can still be a doubtful one, which is a
        // question for the user, and several records are no decision. The size test also guards
        // the access to Records[0]. The result is the work's coded text, such as
        // "<NPrelude><O3/2><TC#-m>" with name, opus and key; an empty string means that nothing
        // would be written.
        return found.Sure && found.Records.size() == 1 ? found.Records[0].Name : QString();
    }

    // The order of these three members matters. C++ initialises them as they are declared, and
    // Tables needs the connection of Module, as Lookup needs Tables. They are destroyed in
    // reverse, so nothing outlives what it was built from.
    TDMAbsReferenceData Module;
    // Built together with the fixture, so it receives the connection before Connect has opened a
    // file on it. That works only as long as no table is read before SetUp is done.
    TReferenceTables Tables{Module.DBObj().Connection()};
    // Searches works by title and composer. The test of composers' names builds its own lookup on
    // the same Tables and with the same language code.
    TReferenceCompositions Lookup{Tables, "EN"};
};

// Runs against the database that ships with the program, so these tests judge the data and the
// search together: a change to either can alter a result. GoogleTest creates a new fixture for
// each test, so each one connects afresh.
class ShippedClassics : public TitlesLookup
{
protected:
    // The path is joined without a separator, so ShippedDataFolder() has to end with one.
    void SetUp() override { Connect(ShippedDataFolder() + "userdata/REFCLASSIC.abs"); }
};

// Holds the lookup to two rules of different strictness. A work written for a title must be the
// right one, and each breach is a failure of its own. A title whose work is not even among the
// candidates is only printed and counted, and the test fails for such misses only when they pass
// the limit at the end.
TEST_F(ShippedClassics, TitlesFromRecordSleevesFindTheirWorksAndNoOther)
{

    // Titles whose right work is among the candidates, whether the lookup is sure of it or not.
    int offered = 0;
    // Titles whose right work would be written without asking. This number is only printed: a more
    // cautious lookup lowers it without failing the test, as long as the works are still offered.
    int alone = 0;
    // The names are bound by position, not by name. Composer and Title have the same type, so
    // swapping them in the struct would still compile and would turn every query round.
    for (const auto& [composer, title, marks] : SleeveTitles) {
        // The conversion to QString has to come first. With a plain const char*, adding '@' would
        // move the pointer by 64 characters instead of appending one. QString reads the bytes as
        // UTF-8, which the accented names in the table rely on.
        const QString value = QString(title) + '@' + composer;
        // The whole list is kept, since it is searched for the right work and its size is reported
        // when that work is missing.
        const auto records = Candidates(value);
        // Takes coded text rather than a record, so that the same rule judges both the candidates
        // and the text that would be written. All marks must be in one and the same work: for
        // "Mephisto Waltz No. 1" a work with "Mephisto" and another with "<R1>" do not add up to a
        // hit. A row needs at least one mark, because all_of is true for an empty list and any
        // work would then count as right.
        const auto isRightWork = [&](const QString& fCoded) {
            return std::ranges::all_of(
                marks, [&](const QString& fMark) { return fCoded.contains(fMark, Qt::CaseInsensitive); });
        };
        // The last argument is a projection: it hands the Name of each record to isRightWork,
        // which knows nothing of records. Without candidates any_of is false, so an empty answer
        // counts as not offered.
        const bool isRight = std::ranges::any_of(records, isRightWork, &TReferenceCompositionRecord::Name);
        // Looks the same value up a second time, now with the condition that the lookup is sure.
        const QString written = Written(value);
        // A bool adds 0 or 1, so each title counts once however many of its candidates fit.
        offered += isRight;
        // The written text is the name of a lone candidate, so a title counted here is counted as
        // offered too, and the number alone cannot exceed the number offered.
        alone += !written.isEmpty() && isRightWork(written);
        // Silence passes, a wrong work does not. EXPECT rather than ASSERT lets the loop go on, so
        // one run lists every title that is taken for another work.
        EXPECT_TRUE(written.isEmpty() || isRightWork(written))
            << title << " by " << composer << " is taken for " << written.toStdString();
        // Not a failure by itself. The number of candidates helps to tell the two causes apart:
        // with 0 the lookup found nothing at all, with more it found other works, or the right one
        // in a form that lacks a mark.
        if (!isRight)
            std::cout << "Not offered: " << title << " by " << composer << " (" << records.size() << " candidates)\n";
    }
    // std::size gives an unsigned type. The cast keeps the comparison below between two int
    // values.
    const auto count = static_cast<int>(std::size(SleeveTitles));
    // Printed on success as well, so that a slow decline can be seen before it reaches the limit.
    std::cout << count << " titles: " << offered << " offer their work, " << alone << " of them alone\n";
    // At least 85 percent of the titles must offer their work. Both sides are multiplied because
    // an integer division would cut off the fraction. With 200 titles, 170 hits give 17000 against
    // 17000 and pass, while 169 give 16900 and fail.
    EXPECT_GE(offered * 100, count * 85);
}

// Checks the composer's half of a query by the number of composers found: exactly one for a name
// that is full enough, more than one for a name that leaves a choice. Works cannot be told apart
// reliably by title if this step picks too early.
TEST_F(ShippedClassics, AComposerWrittenInFullIsFoundAloneInEitherOrder)
{
    // The fixture's Lookup searches works, so the composers need a lookup of their own. It reads
    // the same Tables, which SetUp has connected by now.
    TReferenceDataComposers composers(Tables, "EN");
    // The list varies one thing at a time: the order of family and given name, initials, missing
    // accents, transliterations such as "Tschaikowsky", and "Jr." where the sleeve rows write
    // "II". Each has to narrow the search to one composer despite the difference.
    for (const char* name : {"Johann Sebastian Bach", "Bach, J. S.", "Frédéric Chopin", "Chopin, Frederic",
                             "Antonin Dvorak", "Dvořák, Antonín", "Richard Strauss", "Johann Strauss II",
                             // other spellings, and a given name or a word that the reference lacks
                             "Tschaikowsky, Peter Iljitsch", "Bach, Jean-Sébastien", "Rachmaninow, Sergej",
                             "Franz Joseph Haydn", "Mendelssohn Bartholdy, Felix", "Johann Strauss Jr."})
        EXPECT_EQ(composers.FindString(name).size(), 1) << name;
    // More than one is demanded, so finding nobody fails as well. "Johann Strauss" is complete as
    // a name but still fits more than one composer, unlike "Johann Strauss II" above. "Wolfgang
    // van Beethoven" joins a given name to a family name that it does not belong to, which must
    // not be settled silently in favour of either.
    for (const char* name : {"Bach", "Schumann", "Johann Strauss", "Wolfgang van Beethoven"})
        EXPECT_GT(composers.FindString(name).size(), 1) << name;
    // The list that a user picks from knows her under her married name too.
    for (const char* name : {"Hensel", "Fanny Hensel"}) {
        // ListAnswer is the call behind that list and is tested apart from FindString, which the
        // loops above use.
        const auto picked = composers.ListAnswer(name);
        // This has to be an ASSERT, because the next line reads picked[0], which does not exist in
        // an empty list. A failure ends the test, so the second name is then not tried.
        ASSERT_EQ(picked.size(), 1) << name;
        // She is found by one name and returned under the other: the answer is the reference's own
        // entry with its years, not the name that was typed.
        EXPECT_EQ(picked[0].Name, "Mendelssohn, Fanny (1805-1847)");
    }
}

// Guards against filling an empty composition with a whole work, only because one word of a
// movement's heading, such as "Aria" or "Scherzo", is also in the name of a work by that composer.
TEST_F(ShippedClassics, AMovementNamesNoWorkAlone)
{
    // With an empty composition, the cleaning looks a track up by its title: often a movement's.
    const char* const movements[] = {"I. Allegro maestoso@Chopin",
                                     "Aria@Bach, Johann Sebastian",
                                     "Prelude@Bach, Johann Sebastian",
                                     "Overture@Tchaikovsky",
                                     "I. Berceuse@Fauré",
                                     "III. Scherzo: Allegro@Brahms",
                                     "III. Rondo: Allegro@Mendelssohn",
                                     "II. Romance@Dvořák",
                                     "Prélude@Debussy",
                                     "I. Introduction@Ravel"};
    // Only writing is forbidden. Candidates may exist and are not looked at, so the lookup remains
    // free to offer them. A null QString equals any empty one in Qt, so it does not matter which
    // of the two Written returns.
    for (const char* movement : movements)
        EXPECT_EQ(Written(movement), QString()) << movement;
}

// Covers three kinds of doubt: a word that only names a kind of piece, a title that names two
// works, and a name and number that contradict each other. In each case nothing may be written,
// even if only a single work remains as a candidate.
TEST_F(ShippedClassics, AKindOfPieceAloneOrTwoWorksNameNoWorkAlone)
{
    // Each was once written as the one work whose longer name holds the word, or as one of the two, or as the piece
    // of a set that the number names while the name is another's (Rachmaninoff's No. 3 is the Mélodie).
    const char* const titles[] = {"Song@Beethoven",
                                  "Fugue@Beethoven",
                                  "Polka@Strauss, Josef",
                                  "Rhapsody@Rachmaninoff",
                                  "Variations@Liszt",
                                  "Theme and Variations@Britten",
                                  "Gloria@Bach, Johann Sebastian",
                                  "Intermezzo@Schumann, Robert",
                                  "Sonata No. 14 & Sonata No. 8@Beethoven",
                                  "Prelude Op. 3 No. 3@Rachmaninoff"};
    // As with the movements, the check is for silence and not for an empty list of candidates.
    for (const char* title : titles)
        EXPECT_EQ(Written(title), QString()) << title;
    // The counterpart of "Prelude Op. 3 No. 3" in the list: with the number that belongs to the
    // Prelude, the same words must be written. This shows that the refusal above comes from the
    // contradiction and not from a set that the lookup does not know.
    EXPECT_EQ(Written("Prelude, Op. 3 No. 2@Rachmaninoff"), "<NPrelude><O3/2><TC#-m>");
    // The other half of the pair: No. 3 is accepted once the name agrees with it. Here the name of
    // the set is in the N field and that of the piece in the K field, so the title matches through
    // the piece's name. The full text is compared, so a change to the coded format or to this
    // entry shows up too.
    EXPECT_EQ(Written("Mélodie, Op. 3 No. 3@Rachmaninoff"), "<NMorceaux de fantaisie><O3/3><KMélodie>");
}

/// A reference of its own, which holds what shows each fault and no more, so that more data does not hide one.
class SleeveFaults : public TitlesLookup
{
protected:
    // Writes the source texts, builds a database from them and connects to it, in that order,
    // since each step reads what the one before has left. It runs again for each test that uses
    // this fixture.
    void SetUp() override
    {
        // File names and their contents. In a works file a heading in square brackets gives the
        // kind of the rows below it and braces give the instrument, while an empty [] starts rows
        // with names of their own. A capital letter is a major key and a small one a minor key. So
        // "#11 A K 331" under "[Sonata] {Piano}" is Piano Sonata No. 11 in A major, K. 331, and "a
        // woo59" under "[Bagatelle] {Piano}" is the one in A minor.
        const std::pair<const char*, const char*> files[] = {
            {"vocabulary.txt",
             "[instruments]\ncello\nguitar\norgan\npiano\n[terms]\nconcerto\netude\nimpromptu\nsonata\nsymphony\n"
             "trio\nétude\n[small words]\nà\nand\nde\nfor\nin\nmajor\nminor\nflat\nsharp\nno\nop\n"
             "prelude\nun\nich\ndich\ndie\nder\nnr\ndur\nmoll\n"
             "[spellings]\nFantasie | Fantaisie\nSonnet | Sonetto\nPetrarch | Petrarca\nÉtude | Etüde\n"},
            {"set/composers.txt",
             "[(03) Baroque | (03) Baroque]\nBach, Johann Sebastian (1685-1750) | BWV 4\n"
             "Bach, Carl Philipp Emanuel (1714-1788)\n[(04) Classical | (04) Classique]\n"
             "Mozart, Wolfgang Amadeus (1756-1791) | K 3\nBeethoven, Ludwig van (1770-1827) | | 45\n"
             "[(05) Romantic | (05) Romantique]\n"
             "Chopin, Frédéric (1810-1849)\nDebussy, Claude (1862-1918)\nGrieg, Edvard (1843-1907)\n"
             "Liszt, Franz (1811-1886) | S 3\nMendelssohn, Fanny (1805-1847) = Hensel, Fanny\n"
             "Mendelssohn, Felix (1809-1847)\nSchubert, Franz (1797-1828) | D 3\n"
             "Schumann, Clara (1819-1896)\nSchumann, Robert (1810-1856)\nVivaldi, Antonio (1678-1741) | RV 3\n"
             "Rachmaninoff, Sergei (1873-1943)\nRubinstein, Anton (1829-1894)\nStrauss, Richard (1864-1949)\nScarlatti, Domenico (1685-1757) | K 3\nScriabin, Alexander (1872-1915)\nTchaikovsky, Pyotr Ilyich (1840-1893)\n"},
            {"set/works/bach.txt", "composer: Bach, Johann Sebastian\ncatalog: BWV\n[Suite] {Cello}\n#1 G BWV 1007\n"
                                   "[]\nItalian Concerto | F BWV 971\nToccata and Fugue | d BWV 565 {Organ}\n"},
            {"set/works/beethoven.txt",
             "composer: Beethoven, Ludwig van\n[Bagatelle] {Piano}\na woo59 \"Für Elise\"\n"},
            {"set/works/chopin.txt",
             "composer: Chopin, Frédéric\n[Nocturne]\n#2 Eb op9/2\n[Waltz]\nDb op64/1\nAb op69/1\n[Étude]\n"
             "C op10/1\na op10/2\n[]\nPolonaise-Fantaisie | Ab op61\n"},
            {"set/works/debussy.txt", "composer: Debussy, Claude\n[Préludes, Book II]\n#9 \"Hommage à S. Pickwick\"\n"},
            {"set/works/grieg.txt", "composer: Grieg, Edvard\n[]\nLyric Pieces | op65\n"},
            {"set/works/liszt.txt",
             "composer: Liszt, Franz\ncatalog: S\n[Sonata] {Piano}\nb S 178\n[Concert Étude]\n"
             "S 144/1 \"Il lamento\"\nS 144/2 \"La leggierezza\"\nS 144/3 \"Un sospiro\"\n"
             "[Années de pèlerinage, Deuxième année: Italie]\n#4 S 161/4 \"Sonetto 47 del Petrarca\"\n"
             "#5 S 161/5 \"Sonetto 104 del Petrarca\"\n"},
            {"set/works/mendelssohn.txt", "composer: Mendelssohn, Felix\n[Symphony]\n#1 c op11\n"},
            {"set/works/mendelssohn-fanny.txt", "composer: Mendelssohn, Fanny\n[]\nTrio | d op11 {Piano}\n"},
            {"set/works/mozart.txt", "composer: Mozart, Wolfgang Amadeus\ncatalog: K\n[Sonata] {Piano}\n#10 C K 330\n"
                                     "#11 A K 331\n"},
            {"set/works/schubert.txt", "composer: Schubert, Franz\ncatalog: D\n[Impromptu] {Piano}\nc op90/1 D 899/1\n"
                                       "Eb op90/2 D 899/2\nGb op90/3 D 899/3\nAb op90/4 D 899/4\nf op142/1 D 935/1\n"
                                       "Ab op142/2 D 935/2\n[]\nFour Impromptus | D 899\nFour Impromptus | D 935\n"
                                       "Winterreise | op89 D 911\nErlkönig | op1 D 328\n"},
            {"set/works/schumann.txt",
             "composer: Schumann, Robert\n[]\nKinderszenen | op15\nFantasie | C op17\nAbegg Variations | op1\n"},
            {"set/works/schumann-clara.txt",
             "composer: Schumann, Clara\n[]\nVariations on a Theme by Robert Schumann | f# op20\n"},
            {"set/works/rachmaninoff.txt", "composer: Rachmaninoff, Sergei\n[Étude-Tableau]\nf# op39/3\n"},
            {"set/works/rubinstein.txt", "composer: Rubinstein, Anton\n[]\nMelody | F op3/1\nMelody | B op3/2\n"},
            {"set/works/strauss.txt", "composer: Strauss, Richard\n[]\nDie Liebe der Danae | op83\n"},
            {"set/works/scarlatti.txt", "composer: Scarlatti, Domenico\ncatalog: K\n[Sonata]\ne K 15\nK 16\n"},
            {"set/works/scriabin.txt", "composer: Scriabin, Alexander\n[]\n24 Preludes | op11\nTwo Poems | op63\n"
                                       "[Poème]\nop63/1 \"Masque\"\nop63/2 \"Étrangeté\"\n[Prelude]\n"
                                       "op9/1 {Piano Left Hand}\n[Nocturne]\nDb op9/2 {Piano Left Hand}\n"},
            {"set/works/vivaldi.txt",
             "composer: Vivaldi, Antonio\ncatalog: RV\n[Concerto] {Violin}\n"
             "E op8/1 RV 269 \"Spring\"\ng op8/2 RV 315 \"Summer\"\n[Concerto] {Strings}\nD RV 124\n[]\n"
             "Le quattro stagioni | \"The Four Seasons\"\n"},
            {"set/works/tchaikovsky.txt", "composer: Tchaikovsky, Pyotr Ilyich\n[]\nEighteen Pieces | op72\n"
                                          "Swan Lake Suite | op20a\n"},
        };
        // The names are relative to the faults folder, so "set/works/bach.txt" becomes
        // "faults/set/works/bach.txt". The vocabulary lands beside the set folder and not inside
        // it. All files must be there before the build, which reads the set as a whole.
        for (const auto& [name, text] : files)
            PutFile(Scratch(QString("faults/") + name), text);
        // The builder must return an empty result. Anything in it fails the assertion, and
        // GoogleTest prints the contents, which shows what it objected to in the texts above. The
        // ASSERT leaves SetUp at once, so no connection is tried to a database that was not built
        // properly, and the test body is skipped.
        ASSERT_THAT(BuildReferenceDatabase(Scratch("faults/set"), Scratch("faults.abs")), testing::IsEmpty());
        // Has to name the same scratch file that the build has just written.
        Connect(Scratch("faults.abs"));
    }
};

// Titles that were once written as another work, or as none although theirs is there.
TEST_F(SleeveFaults, TitlesThatOnceMetTheWrongWorkMeetTheirOwnOrAQuestion)
{
    // The three outcomes differ in what they check. NotWritten asks only that nothing is written
    // and says nothing about candidates. Offered asks for that and also for a candidate that holds
    // the mark. WrittenAlone asks that the lookup is sure of one work and that this work holds the
    // mark.
    enum TOutcome { NotWritten, Offered, WrittenAlone };
    // Many cases come in pairs that fix a limit from both sides. "Variations" by Robert Schumann
    // may only offer the work with "<O1>", while "Abegg Variations" must write it. A change that
    // makes the lookup bolder breaks the first of such a pair, and one that makes it more timid
    // breaks the second, so they should be read and changed together.
    const struct
    {
        // The form of the name is part of the case. "Mendelssohn" with "Op. 11" fits Felix's
        // symphony and Fanny's trio, so nothing is written, while "Hensel, Fanny (1805-1847)" with
        // the same title leads to the trio alone.
        const char* Composer;
        const char* Title;
        // Turning Offered into NotWritten would make a case weaker without any sign of it, because
        // the candidates would no longer be checked.
        TOutcome Outcome;
        // Rows with NotWritten leave it out, because the loop reads it only for the other two
        // outcomes, and those have to state it. Unlike the marks of the sleeve titles it is a
        // single string compared with regard to case. It may span neighbouring fields: "<NTwo
        // Poems><O63>" accepts the set and not one of its pieces, whose opus is "<O63/1>" or
        // "<O63/2>".
        const char* Mark = ""; // in the work offered or written
    } cases[] = {
        // An opus that no work has: not a work that has another.
        {"Scriabin", "5 Preludes, Op. 15", NotWritten},
        {"Tchaikovsky", "Six Pieces, Op. 19", NotWritten},
        // An opus without the letter of the work's: the same work, or another of that number.
        {"Tchaikovsky", "Swan Lake Suite, Op. 20", Offered, "<O20a>"},
        {"Tchaikovsky", "Swan Lake, Op. 20", Offered, "<O20a>"},
        // A key that one work has, while works of the same name have none: any of those may be meant.
        {"Scarlatti, Domenico", "Sonata in E minor, L. 22", NotWritten},
        // A kind joined to another by "and" is a name, even where it may name a movement.
        {"Scriabin", "Prelude and Nocturne for Left Hand, Op. 9", NotWritten},
        // A genre word alone, while the title has words of its own.
        {"Liszt", "Dante Sonata", NotWritten},
        {"Debussy", "Hommage à Rameau", NotWritten},
        // An instrument that the work does not list, while it lists others that are not known as instruments.
        {"Vivaldi", "Guitar Concerto in D major", Offered, "<CRV~124>"},
        {"Vivaldi", "Concerto for Strings in D major", WrittenAlone, "<CRV~124>"},
        // A kind of piece that one longer name holds, and nothing else.
        {"Schumann, Robert", "Variations", Offered, "<O1>"},
        {"Schumann, Robert", "Abegg Variations", WrittenAlone, "<O1>"},
        {"Schumann, Clara", "Theme and Variations", Offered, "<O20>"},
        {"Schumann, Clara", "Variations on a Theme by Robert Schumann", WrittenAlone, "<O20>"},
        {"Johann Sebastian Bach", "Italian", Offered, "<CBWV~971>"},
        {"Johann Sebastian Bach", "Italian Concerto", WrittenAlone, "<CBWV~971>"},
        // A catalogue number that the key contradicts.
        {"Mozart, Wolfgang Amadeus", "Piano Sonata in A major, K. 330", NotWritten},
        // A family name that fits several composers.
        {"Schumann", "Trio, Op. 17", NotWritten},
        {"Mendelssohn", "Op. 11", NotWritten},
        // A composer under another name of hers.
        {"Hensel", "Piano Trio in D minor, Op. 11", WrittenAlone, "<NTrio>"},
        {"Fanny Hensel", "Trio, Op. 11", WrittenAlone, "<NTrio>"},
        {"Hensel, Fanny (1805-1847)", "Op. 11", WrittenAlone, "<NTrio>"},
        // The most specific row; a range, a selection or a medley gets none.
        {"Schubert", "Impromptu Op. 142 No. 1, D 935", WrittenAlone, "<CD~935/1>"},
        {"Schubert", "Impromptu No. 4, D 899", WrittenAlone, "<CD~899/4>"},
        {"Schubert", "Four Impromptus, D 935 (Nos. 1 & 3)", NotWritten},
        {"Schumann, Robert", "Kinderszenen, Op. 15 (excerpts)", NotWritten},
        {"Chopin", "Nocturne Op. 9 No. 2 / Waltz Op. 64 No. 1", NotWritten},
        {"Rubinstein", "Melody No. 2 & Melody No. 1", NotWritten},
        {"Schubert", "Impromptu D.899-3", WrittenAlone, "<CD~899/3>"},
        // Köchel's numbers as German sleeves write them.
        {"Mozart, Wolfgang Amadeus", "Sonata in A major, KV 331", WrittenAlone, "<CK~331>"},
        {"Mozart, Wolfgang Amadeus", "Sonata in A major, KV 331/300i", WrittenAlone, "<CK~331>"},
        // A number without opus written without a blank: no word that may name another work.
        {"Beethoven", "Für Elise WoO59", WrittenAlone, "<O{59>"},
        {"Beethoven", "Bagatelle in A minor, WoO59", WrittenAlone, "<O{59>"},
        // Numbers as the suite's own format writes them, with zeros in front: cleaning them again finds them again.
        {"Chopin", "Étude Op0010/2", WrittenAlone, "<O10/2>"},
        {"Beethoven", "Piano Bagatelle WoO0059", WrittenAlone, "<O{59>"},
        // A piece of a set whose pieces are no rows: the set is offered, not written.
        {"Schumann, Robert", "Kinderszenen, Op. 15: Träumerei", Offered, "<O15>"},
        {"Schubert", "Gute Nacht (Winterreise, D. 911)", Offered, "<CD~911>"},
        // A piece that the title names after a set whose row does not hold it.
        {"Vivaldi", "The Four Seasons: Spring", Offered, "<CRV~269>"},
        // Present, but once not found.
        {"Liszt", "Un sospiro, S. 144", WrittenAlone, "<CS~144/3>"},
        // A title that fits several pieces of a set alike names the set as much.
        {"Scriabin", "Deux poèmes, Op. 63", Offered, "<NTwo Poems><O63>"},
        {"Grieg", "Wedding Day at Troldhaugen, Op. 65 No. 6", Offered, "<O65>"},
        {"Liszt", "Petrarch Sonnet No. 47", Offered, "<CS~161/4>"},
        {"Liszt", "Petrarch Sonnet 104", WrittenAlone, "<CS~161/5>"},
        {"Scriabin", "Prelude 24", NotWritten},
        // A kind that a work of no kind does not carry in its name either.
        {"Rubinstein", "Symphony No. 2", NotWritten},
        {"Rubinstein", "Melody No. 2", WrittenAlone, "<O3/2>"},
        // A piece's place in a set of another kind than the title names, or of a kind that it names in part.
        {"Rachmaninoff", "Étude No. 3", Offered, "<O39/3>"},
        {"Rachmaninoff", "Étude-Tableau No. 3", WrittenAlone, "<O39/3>"},
        // A movement's word and a key, which the one work in that key does not hold; a kind that it lacks.
        {"Rubinstein", "Prelude in F major", NotWritten},
        {"Rubinstein", "Melody in F major", WrittenAlone, "<O3/1>"},
        {"Mozart, Wolfgang Amadeus", "Trio Sonata in C major", Offered, "<CK~330>"},
        // One word of a longer name among small words.
        {"Strauss", "Ich liebe dich", NotWritten},
        {"Strauss", "Die Liebe der Danae", WrittenAlone, "<O83>"},
        {"Schubert", "Erlkoenig", WrittenAlone, "<CD~328>"},
        {"Chopin", "Polonaise-Fantasie in A flat major", WrittenAlone, "<O61>"},
        {"Johann Sebastian Bach", "Cello Suite No. 1 in G major, BWV 1007", WrittenAlone, "<CBWV~1007>"},
        {"Frederic Chopin", "Nocturne in E flat major, Op. 9 No. 2", WrittenAlone, "<O9/2>"},
        // A kind spelt with an umlaut, which the work's row spells otherwise.
        {"Chopin", "Etüde C-Dur op. 10 Nr. 1", WrittenAlone, "<O10/1>"},
        {"Chopin", "Etüde a-Moll op. 10 Nr. 2", WrittenAlone, "<O10/2>"},
        // An arrangement for another instrument keeps the number of the work it arranges.
        {"Johann Sebastian Bach", "Toccata and Fugue in D minor, BWV 565 (arr. for guitar)", Offered, "<CBWV~565>"},
        {"Johann Sebastian Bach", "Toccata and Fugue in D minor, BWV 565 (piano)", Offered, "<CBWV~565>"},
        {"Johann Sebastian Bach", "Cello Suite No. 1 in G major, BWV 1007 (arr. for guitar)", Offered, "<CBWV~1007>"},
        // Two catalogue numbers, or a range of them; not a movement's number after a dash.
        {"Schubert", "Impromptus D 899 & D 935", NotWritten},
        {"Schubert", "Impromptus, D. 899 / D. 935", NotWritten},
        {"Johann Sebastian Bach", "Cello Suites, BWV 1007-1012", NotWritten},
        {"Johann Sebastian Bach", "Cello Suite No. 1 in G major BWV 1007 - 1. Prélude", WrittenAlone, "<CBWV~1007>"},
        // The same work again, by a later numbering.
        {"Mozart", "Piano Sonata No. 11 in A major, K. 331 (K. 300i)", WrittenAlone, "<CK~331>"},
    };
    // Bound by position like the sleeve titles, so the order of the members has to match both the
    // rows and this list. For "Petrarch Sonnet No. 47" by Liszt the loop expects nothing written
    // and a candidate with "<CS~161/4>"; for "Petrarch Sonnet 104" it expects the text with
    // "<CS~161/5>" to be written.
    for (const auto& [composer, title, outcome, mark] : cases) {
        // Same form as in the sleeve test, again with the title converted first so that '@' is
        // appended to a string and not added to a pointer.
        const QString value = QString(title) + '@' + composer;
        // Needed for all three outcomes, as each of them says whether something may be written.
        const QString written = Written(value);
        // Only this outcome wants a text. The other two share the else branch, which demands
        // silence, so an offered work that is suddenly written fails even if it is the right one.
        if (outcome == WrittenAlone)
            EXPECT_TRUE(written.contains(mark)) << value.toStdString() << " gives " << written.toStdString();
        else
            EXPECT_EQ(written, QString()) << value.toStdString();
        // The second half of Offered: the lookup must hold back and still know the work. Without
        // this check, a lookup that finds nothing at all would pass these cases.
        if (outcome == Offered) {
            // One fitting candidate is enough, whatever its place and however many others there
            // are. The list is a temporary, which lives until the whole expression is done, and
            // any_of returns a plain bool, so nothing refers to it afterwards.
            EXPECT_TRUE(std::ranges::any_of(Candidates(value), [&](const auto& fOne) {
                return fOne.Name.contains(mark);
            })) << value.toStdString();
        }
    }
}

} // namespace
} // namespace quorlin::test
