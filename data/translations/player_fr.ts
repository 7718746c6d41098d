<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TBarPlayerForm</name>
    <message>
        <source>Mini player</source>
        <translation>Mini-lecteur</translation>
    </message>
    <message>
        <source>Back to the main window</source>
        <translation>Revenir à la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>quorlin::TBufferSizeForm</name>
    <message>
        <source>Buffer Length in milliseconds</source>
        <translation>Longueur du tampon en millisecondes</translation>
    </message>
    <message>
        <source>Current buffer length is set to &lt;B&gt;%2&lt;/B&gt; ms&lt;BR&gt;&lt;BR&gt;Recommended values between &lt;B&gt;1000&lt;/B&gt; and &lt;B&gt;2000&lt;/B&gt; ms&lt;BR&gt;For your sound device the &lt;I&gt;absolute&lt;/I&gt; minimum value is &lt;B&gt;%1&lt;/B&gt; ms&lt;BR&gt;&lt;BR&gt;&lt;B&gt;Warning:&lt;/B&gt; setting a too low buffer length may cause problems streaming your music.</source>
        <translation>Le tampon est actuellement de &lt;B&gt;%2&lt;/B&gt; ms&lt;BR&gt;&lt;BR&gt;Valeurs conseillées : entre &lt;B&gt;1000&lt;/B&gt; et &lt;B&gt;2000&lt;/B&gt; ms&lt;BR&gt;Pour votre périphérique audio, le minimum &lt;I&gt;absolu&lt;/I&gt; est de &lt;B&gt;%1&lt;/B&gt; ms&lt;BR&gt;&lt;BR&gt;&lt;B&gt;Attention :&lt;/B&gt; un tampon trop court peut provoquer des coupures dans la musique.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>quorlin::TConnectDBSKINProtoForm</name>
    <message>
        <source>Sorry!</source>
        <translation>Désolé !</translation>
    </message>
    <message>
        <source>You have to be connected to the library to proceed.</source>
        <translation>Vous devez être connecté à la bibliothèque pour continuer.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Compacting library</source>
        <translation>Compactage de la bibliothèque</translation>
    </message>
    <message>
        <source>Indexing Library</source>
        <translation>Indexation de la bibliothèque</translation>
    </message>
    <message>
        <source>is going to refresh folders</source>
        <translation>va actualiser les dossiers</translation>
    </message>
    <message>
        <source>is going to import folders</source>
        <translation>va importer les dossiers</translation>
    </message>
</context>
<context>
    <name>quorlin::TMainQuorlinPlayForm</name>
    <message>
        <source>The rating could not be stored in the library.</source>
        <translation>La note n&apos;a pas pu être enregistrée dans la bibliothèque.</translation>
    </message>
    <message>
        <source>Connect to a library that the library manager has made, and its music shows here. Files and folders dropped on the playing queue play without a library.</source>
        <translation>Connectez-vous à une bibliothèque créée par le gestionnaire de bibliothèques : sa musique s&apos;affiche ici. Les fichiers et dossiers déposés sur la file de lecture se jouent sans bibliothèque.</translation>
    </message>
    <message>
        <source>Connect to a library…</source>
        <translation>Se connecter à une bibliothèque…</translation>
    </message>
    <message>
        <source>Open the library manager</source>
        <translation>Ouvrir le gestionnaire de bibliothèques</translation>
    </message>
    <message>
        <source>Player controls</source>
        <translation>Commandes du lecteur</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Audio files format not supported</source>
        <translation>Format de fichiers audio non pris en charge</translation>
    </message>
    <message>
        <source>Data file for the flavor</source>
        <translation>Fichier de données du profil</translation>
    </message>
    <message>
        <source>No flavor file name listed</source>
        <translation>Aucun fichier de profil n&apos;est indiqué</translation>
    </message>
    <message>
        <source>is not found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>No big deal though - you still can use the program as it.</source>
        <translation>Ce n&apos;est pas grave : vous pouvez utiliser le programme tel quel.</translation>
    </message>
    <message>
        <source>The picklists for Genre, Period and Instruments will be missing</source>
        <translation>Les listes de choix des genres, périodes et instruments manqueront</translation>
    </message>
    <message>
        <source>Go to the &lt;Settings&gt;&lt;Flavors&gt; menu to create flavors.</source>
        <translation>Allez dans le menu &lt;Paramètres&gt;&lt;Profils&gt; pour créer des profils.</translation>
    </message>
    <message>
        <source>No flavors found</source>
        <translation>Aucun profil trouvé</translation>
    </message>
    <message>
        <source>Flavors present</source>
        <translation>Profils présents</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Save as playlist</source>
        <translation>Enregistrer comme liste de lecture</translation>
    </message>
    <message>
        <source>Load playlist, erasing current</source>
        <translation>Charger une liste, en remplaçant l&apos;actuelle</translation>
    </message>
    <message>
        <source>Load playlist, adding to current</source>
        <translation>Charger une liste à la suite de la file</translation>
    </message>
    <message>
        <source>Flavors</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Open another library</source>
        <translation>Ouvrir une autre bibliothèque</translation>
    </message>
    <message>
        <source>Re-index library</source>
        <translation>Réindexer la bibliothèque</translation>
    </message>
    <message>
        <source>Compact library</source>
        <translation>Compacter la bibliothèque</translation>
    </message>
    <message>
        <source>Synchronize FTS Table</source>
        <translation>Synchroniser l&apos;index de recherche</translation>
    </message>
    <message>
        <source>Flavors registration</source>
        <translation>Enregistrement des profils</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Add folders to the library</source>
        <translation>Ajouter des dossiers à la bibliothèque</translation>
    </message>
    <message>
        <source>Refresh folders from the library</source>
        <translation>Actualiser des dossiers de la bibliothèque</translation>
    </message>
    <message>
        <source>Reconstitute the library</source>
        <translation>Reconstituer la bibliothèque</translation>
    </message>
    <message>
        <source>Remove duplicate entries</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>No duplicate entries</source>
        <translation>Aucun doublon</translation>
    </message>
    <message>
        <source>Empty library</source>
        <translation>Vider la bibliothèque</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>&amp;Habillages</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Edit playing queue display</source>
        <translation>Modifier l&apos;affichage de la file de lecture</translation>
    </message>
    <message>
        <source>Open/close playing queue panel</source>
        <translation>Ouvrir ou fermer le panneau de la file de lecture</translation>
    </message>
    <message>
        <source>Bigger font</source>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>Smaller font</source>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Durée d&apos;écoute</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Default sound device</source>
        <translation>Périphérique audio par défaut</translation>
    </message>
    <message>
        <source>Sound card alone, at the file&apos;s rate</source>
        <translation>Carte son seule, à la fréquence du fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Memory playback</source>
        <translation>Lecture en mémoire</translation>
    </message>
    <message>
        <source>Reads each file whole before it plays</source>
        <translation>Lit chaque fichier en entier avant de le jouer</translation>
    </message>
    <message>
        <source>Audio buffer size</source>
        <translation>Taille du tampon audio</translation>
    </message>
    <message>
        <source>External player</source>
        <translation>Lecteur externe</translation>
    </message>
    <message>
        <source>Output to external</source>
        <translation>Sortie vers le lecteur externe</translation>
    </message>
    <message>
        <source>Play sends the queue to the external player</source>
        <translation>Lecture envoie la file au lecteur externe</translation>
    </message>
    <message>
        <source>Album covers</source>
        <translation>Pochettes d&apos;album</translation>
    </message>
    <message>
        <source>External graphic file</source>
        <translation>Fichier image séparé</translation>
    </message>
    <message>
        <source>Ask before saving</source>
        <translation>Demander avant d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Embed inside audio file</source>
        <translation>Intégrer dans le fichier audio</translation>
    </message>
    <message>
        <source>Change fonts</source>
        <translation>Changer les polices</translation>
    </message>
    <message>
        <source>Search panel</source>
        <translation>Panneau de recherche</translation>
    </message>
    <message>
        <source>Playing queue</source>
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Quorlin Clean</source>
        <translation>Quorlin Clean</translation>
    </message>
    <message>
        <source>How compositions and performers are written</source>
        <translation>La façon d&apos;écrire les compositions et les interprètes</translation>
    </message>
    <message>
        <source>Tag mapping</source>
        <translation>Correspondance des tags</translation>
    </message>
    <message>
        <source>Custom tags</source>
        <translation>Tags personnalisés</translation>
    </message>
    <message>
        <source>You have changed the tag mapping of some fields</source>
        <translation>Vous avez modifié la correspondance des tags de certains champs</translation>
    </message>
    <message>
        <source>You will have to reconstitute the library and scan its music folders</source>
        <translation>Il faudra reconstituer la bibliothèque et analyser ses dossiers de musique</translation>
    </message>
    <message>
        <source>Do you want to do it now?</source>
        <translation>Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Standard tags</source>
        <translation>Tags standard</translation>
    </message>
    <message>
        <source>Display ( Unassigned )</source>
        <translation>Afficher ( Non attribué )</translation>
    </message>
    <message>
        <source>Titles without a value show under &quot;Unassigned&quot;</source>
        <translation>Les titres sans valeur s&apos;affichent sous « Non attribué »</translation>
    </message>
    <message>
        <source>Hide miniplayer</source>
        <translation>Masquer le mini-lecteur</translation>
    </message>
    <message>
        <source>No small window stands in for the minimised player</source>
        <translation>Aucune petite fenêtre ne remplace le lecteur réduit</translation>
    </message>
    <message>
        <source>Tutorials (online videos)</source>
        <translation>Tutoriels (vidéos en ligne)</translation>
    </message>
    <message>
        <source>Quorlin Player: Part 1</source>
        <translation>Quorlin Player : partie 1</translation>
    </message>
    <message>
        <source>Quorlin Player: Part 2</source>
        <translation>Quorlin Player : partie 2</translation>
    </message>
    <message>
        <source>Quorlin Player: Part 3</source>
        <translation>Quorlin Player : partie 3</translation>
    </message>
    <message>
        <source>Quorlin Player: Part 4</source>
        <translation>Quorlin Player : partie 4</translation>
    </message>
    <message>
        <source>Sending tracks to the Quorlin Tagger</source>
        <translation>Envoyer des pistes au Quorlin Tagger</translation>
    </message>
    <message>
        <source>Sharing data across the Quorlin Suite</source>
        <translation>Partager les données dans la suite Quorlin</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Autres vidéos</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About LAME</source>
        <translation>À propos de LAME</translation>
    </message>
    <message>
        <source>Library version</source>
        <translation>Version de la bibliothèque</translation>
    </message>
    <message>
        <source>Please close and restart the player to take effect</source>
        <translation>Veuillez fermer et relancer le lecteur pour appliquer le changement</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Duplicate files</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>Do you want to remove the duplicate entries from the library?</source>
        <translation>Voulez-vous supprimer les doublons de la bibliothèque ?</translation>
    </message>
    <message>
        <source>This library</source>
        <translation>Cette bibliothèque</translation>
    </message>
    <message>
        <source>is going to be built from scratch</source>
        <translation>va être reconstruite entièrement</translation>
    </message>
    <message>
        <source>If you just want to add folder to it, select: Add folders to the library</source>
        <translation>Pour seulement y ajouter des dossiers, choisissez : Ajouter des dossiers à la bibliothèque</translation>
    </message>
    <message>
        <source>If you want to update folders, select: Refresh folders from the library</source>
        <translation>Pour mettre à jour des dossiers, choisissez : Actualiser des dossiers de la bibliothèque</translation>
    </message>
    <message>
        <source>is going to be cleared (emptied)</source>
        <translation>va être vidée</translation>
    </message>
    <message>
        <source>We are NOT deleting audio files</source>
        <translation>Aucun fichier audio n&apos;est supprimé</translation>
    </message>
    <message>
        <source>Select all Rated (any rating)</source>
        <translation>Tous les titres notés (toute note)</translation>
    </message>
    <message>
        <source>Select all Rated (0 star excluded)</source>
        <translation>Tous les titres notés (sauf 0 étoile)</translation>
    </message>
    <message>
        <source>Select NOT rated</source>
        <translation>Les titres NON notés</translation>
    </message>
    <message>
        <source>Select %1 stars</source>
        <translation>Les titres à %1 étoiles</translation>
    </message>
    <message>
        <source>Select %1 star</source>
        <translation>Les titres à %1 étoile</translation>
    </message>
    <message>
        <source>Quorlin Play Selection</source>
        <translation>Sélection de Quorlin Play</translation>
    </message>
    <message>
        <source>Cancel filter/Reload library data</source>
        <translation>Annuler le filtre / recharger la bibliothèque</translation>
    </message>
    <message>
        <source>Filter library</source>
        <translation>Filtrer la bibliothèque</translation>
    </message>
    <message>
        <source>Rating filter</source>
        <translation>Filtre par note</translation>
    </message>
    <message>
        <source>Reload library data</source>
        <translation>Recharger la bibliothèque</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Choose the panels</source>
        <translation>Choisir les panneaux</translation>
    </message>
    <message>
        <source>Open all panels</source>
        <translation>Ouvrir tous les panneaux</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>Adresses web</translation>
    </message>
    <message>
        <source>Web addresses of the picked albums</source>
        <translation>Adresses web des albums choisis</translation>
    </message>
    <message>
        <source>Booklet in PDF</source>
        <translation>Livret en PDF</translation>
    </message>
    <message>
        <source>Booklets of the picked albums</source>
        <translation>Livrets des albums choisis</translation>
    </message>
    <message>
        <source>Filter library here</source>
        <translation>Filtrer la bibliothèque ici</translation>
    </message>
    <message>
        <source>&amp;Random play</source>
        <translation>&amp;Lecture aléatoire</translation>
    </message>
    <message>
        <source>Pick one album or composition from right panel</source>
        <translation>Tirer un album ou une œuvre du panneau de droite</translation>
    </message>
    <message>
        <source>Clear playing queue</source>
        <translation>Vider la file de lecture</translation>
    </message>
    <message>
        <source>Append to playing queue</source>
        <translation>Ajouter à la file de lecture</translation>
    </message>
    <message>
        <source>Pick 5 albums or 20 compositions from right panel</source>
        <translation>Tirer 5 albums ou 20 œuvres du panneau de droite</translation>
    </message>
    <message>
        <source>The library could not be filtered.</source>
        <translation>La bibliothèque n&apos;a pas pu être filtrée.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ajouts récents</translation>
    </message>
    <message>
        <source>Around %1</source>
        <translation>Environ %1</translation>
    </message>
    <message>
        <source>Columns (Top panel)</source>
        <translation>Colonnes (panneau du haut)</translation>
    </message>
    <message>
        <source>Columns (Bottom panel)</source>
        <translation>Colonnes (panneau du bas)</translation>
    </message>
    <message>
        <source>Open all panels splitters</source>
        <translation>Ouvrir tous les séparateurs des panneaux</translation>
    </message>
    <message>
        <source>Increase track panel height</source>
        <translation>Agrandir le panneau des pistes</translation>
    </message>
    <message>
        <source>Covers display</source>
        <translation>Affichage des pochettes</translation>
    </message>
    <message>
        <source>Invoke Quorlin tagger, selected folders</source>
        <translation>Ouvrir les dossiers choisis dans Quorlin Tagger</translation>
    </message>
    <message>
        <source>Remove selected folders from library</source>
        <translation>Retirer les dossiers choisis de la bibliothèque</translation>
    </message>
    <message>
        <source>Please select some tracks</source>
        <translation>Veuillez choisir des pistes</translation>
    </message>
    <message>
        <source>is going to remove the following folders</source>
        <translation>va retirer les dossiers suivants</translation>
    </message>
    <message>
        <source>You could have the Quorlin Tagger</source>
        <translation>Quorlin Tagger pourrait</translation>
    </message>
    <message>
        <source>load the folders automatically by</source>
        <translation>charger les dossiers automatiquement si vous</translation>
    </message>
    <message>
        <source>selecting the files in the bottom grid</source>
        <translation>choisissez les fichiers dans la grille du bas</translation>
    </message>
    <message>
        <source>The Quorlin Tagger</source>
        <translation>Quorlin Tagger</translation>
    </message>
    <message>
        <source>will load the selected folders automatically.</source>
        <translation>va charger automatiquement les dossiers choisis.</translation>
    </message>
    <message>
        <source>If it is what you want, click &lt;Yes&gt; else &lt;No&gt;</source>
        <translation>Si c&apos;est ce que vous voulez, cliquez sur &lt;Oui&gt;, sinon sur &lt;Non&gt;</translation>
    </message>
    <message>
        <source>The player takes the sound card alone: other programs stay silent while it plays, and each file reaches the card at its own rate. Lower the volume of your amplifier before you play.</source>
        <translation>Le lecteur prend la carte son pour lui seul : les autres programmes se taisent pendant la lecture, et chaque fichier arrive à la carte à sa propre fréquence. Baissez le volume de votre amplificateur avant de jouer.</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Save current view</source>
        <translation>Enregistrer la vue actuelle</translation>
    </message>
    <message>
        <source>Recover view</source>
        <translation>Rétablir une vue</translation>
    </message>
    <message>
        <source>You need to first save a view</source>
        <translation>Il faut d&apos;abord enregistrer une vue</translation>
    </message>
    <message>
        <source>Pick 200 tracks/movements from bottom panel</source>
        <translation>Tirer 200 pistes ou mouvements du panneau du bas</translation>
    </message>
    <message>
        <source>Re-index Library</source>
        <translation>Réindexation de la bibliothèque</translation>
    </message>
    <message>
        <source>Artwork view (On/Off)</source>
        <translation>Vue des pochettes (oui/non)</translation>
    </message>
    <message>
        <source>Edit tags manually</source>
        <translation>Modifier les tags à la main</translation>
    </message>
    <message>
        <source>Undo edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Copy or convert files</source>
        <translation>Copier ou convertir les fichiers</translation>
    </message>
    <message>
        <source>%1…

The titles are back as soon as it is done.</source>
        <translation>%1…

Les titres reviennent dès que c’est fini.</translation>
    </message>
    <message>
        <source>No titles to show.

A new library fills with Music › Add folders to the library; a search or a pick that finds nothing leaves this empty too.</source>
        <translation>Aucun titre à afficher.

Une nouvelle bibliothèque se remplit par Musique › Ajouter des dossiers à la bibliothèque ; une recherche ou un choix qui ne trouve rien laisse aussi cette liste vide.</translation>
    </message>
    <message>
        <source>Select filter fields</source>
        <translation>Choisir les champs du filtre</translation>
    </message>
    <message>
        <source>The fields that the search looks in</source>
        <translation>Les champs où le filtre cherche</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>The on-screen keyboard</source>
        <translation>Le clavier à l&apos;écran</translation>
    </message>
    <message>
        <source>The search needs at least one field to look in: the choice is unchanged.</source>
        <translation>Le filtre doit chercher dans un champ au moins : le choix reste inchangé.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %1 could not be started.</source>
        <translation>Le clavier à l&apos;écran %1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed. Install one, onboard for instance, to type with the mouse.</source>
        <translation>Aucun clavier à l&apos;écran n&apos;est installé. Installez-en un, onboard par exemple, pour taper à la souris.</translation>
    </message>
    <message>
        <source>Popup keyboard</source>
        <translation>Clavier à l&apos;écran</translation>
    </message>
    <message>
        <source>The search could not be run, so it shows no titles.

When the search index of the library is damaged, File › Synchronize FTS Table builds it again.</source>
        <translation>La recherche n&apos;a pas pu être faite : elle n&apos;affiche donc aucun titre.

Si l&apos;index de recherche de la bibliothèque est endommagé, Fichier › Synchroniser l&apos;index de recherche le reconstruit.</translation>
    </message>
    <message>
        <source>The search index could not be built again:</source>
        <translation>L&apos;index de recherche n&apos;a pas pu être reconstruit :</translation>
    </message>
    <message>
        <source>Audio buffer: %1 ms</source>
        <translation>Tampon audio : %1 ms</translation>
    </message>
</context>
<context>
    <name>quorlin::TPayingQConfigForm</name>
    <message>
        <source>Playing queue configuration</source>
        <translation>Configuration de la file de lecture</translation>
    </message>
    <message>
        <source>Other styles</source>
        <translation>Autres styles</translation>
    </message>
    <message>
        <source>Drag the fields into the lines, in the order in which they are to appear.</source>
        <translation>Faites glisser les champs dans les lignes, dans l&apos;ordre où ils doivent apparaître.</translation>
    </message>
</context>
<context>
    <name>quorlin::TPlayer</name>
    <message>
        <source>Could not be saved</source>
        <translation>L&apos;enregistrement a échoué</translation>
    </message>
    <message>
        <source>Audio format is not supported</source>
        <translation>Format audio non pris en charge</translation>
    </message>
    <message>
        <source>This file is no playlist, or it is damaged.</source>
        <translation>Ce fichier n&apos;est pas une liste de lecture, ou il est endommagé.</translation>
    </message>
    <message>
        <source>No program of the desktop could open the playlist:</source>
        <translation>Aucun programme du bureau n&apos;a pu ouvrir la liste de lecture :</translation>
    </message>
    <message>
        <source>Choose one under Settings › Audio › External player.</source>
        <translation>Choisissez-en un sous Paramètres › Audio › Lecteur externe.</translation>
    </message>
</context>
<context>
    <name>quorlin::TPlayerControlFrame</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Position in the track</source>
        <translation>Position dans la piste</translation>
    </message>
    <message>
        <source>What follows the end of a track</source>
        <translation>Ce qui suit la fin d&apos;une piste</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Lire la liste</translation>
    </message>
    <message>
        <source>Loop list</source>
        <translation>Répéter la liste</translation>
    </message>
    <message>
        <source>Loop one</source>
        <translation>Répéter la piste</translation>
    </message>
    <message>
        <source>One &amp; stop</source>
        <translation>Une piste &amp; arrêt</translation>
    </message>
    <message>
        <source>Seeking time</source>
        <translation>Aller à</translation>
    </message>
</context>
<context>
    <name>quorlin::TPlayerFrame</name>
    <message>
        <source>The path does not exist</source>
        <translation>Le chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>Playing queue</source>
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>Randomize by Titles/Tracks</source>
        <translation>Mélanger les titres/pistes</translation>
    </message>
    <message>
        <source>Randomize by Compositions</source>
        <translation>Mélanger les compositions</translation>
    </message>
    <message>
        <source>Randomize by Albums</source>
        <translation>Mélanger les albums</translation>
    </message>
    <message>
        <source>Back to Original Order</source>
        <translation>Revenir à l&apos;ordre d&apos;origine</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Save as playlist</source>
        <translation>Enregistrer comme liste de lecture</translation>
    </message>
    <message>
        <source>Add to a playlist</source>
        <translation>Ajouter à une liste de lecture</translation>
    </message>
    <message>
        <source>Load playlist, replacing current</source>
        <translation>Charger une liste à la place de la file</translation>
    </message>
    <message>
        <source>Load playlist, adding to current</source>
        <translation>Charger une liste à la suite de la file</translation>
    </message>
    <message>
        <source>Send playlist to external player</source>
        <translation>Envoyer la liste au lecteur externe</translation>
    </message>
    <message>
        <source>Pick tracks to add to playing queue</source>
        <translation>Choisir des pistes à ajouter à la file de lecture</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Assign a rating of %1 stars</source>
        <translation>Attribuer %1 étoiles</translation>
    </message>
    <message>
        <source>Assign a rating of %1 star</source>
        <translation>Attribuer %1 étoile</translation>
    </message>
    <message>
        <source>Delete track rating</source>
        <translation>Effacer la note de la piste</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Selected files information</source>
        <translation>Informations sur les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Locate selected file for editing</source>
        <translation>Retrouver le fichier sélectionné pour le modifier</translation>
    </message>
    <message>
        <source>Remove track(s)</source>
        <translation>Retirer la ou les pistes</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>Expand tree</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Contract tree</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <source>Copy or convert tracks</source>
        <translation>Copier ou convertir les pistes</translation>
    </message>
    <message>
        <source>Display fields</source>
        <translation>Champs affichés</translation>
    </message>
    <message>
        <source>Classical format</source>
        <translation>Format classique</translation>
    </message>
    <message>
        <source>Other format</source>
        <translation>Autre format</translation>
    </message>
    <message>
        <source>Edit display</source>
        <translation>Modifier l&apos;affichage</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Durée inconnue</translation>
    </message>
</context>
<context>
    <name>quorlin::TPlaylistCommands</name>
    <message>
        <source>Quorlin playlist files (*.xml)</source>
        <translation>Listes de lecture Quorlin (*.xml)</translation>
    </message>
    <message>
        <source>Unicode M3u (*.m3u8)</source>
        <translation>M3u Unicode (*.m3u8)</translation>
    </message>
    <message>
        <source>M3u (*.m3u)</source>
        <translation>M3u (*.m3u)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>All playlists (*.xml *.m3u8 *.m3u)</source>
        <translation>Toutes les listes de lecture (*.xml *.m3u8 *.m3u)</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>La liste est vide</translation>
    </message>
    <message>
        <source>Save as playlist</source>
        <translation>Enregistrer comme liste de lecture</translation>
    </message>
    <message>
        <source>Please select some tracks</source>
        <translation>Veuillez sélectionner des pistes</translation>
    </message>
    <message>
        <source>Add to a playlist</source>
        <translation>Ajouter à une liste de lecture</translation>
    </message>
    <message>
        <source>Load playlist</source>
        <translation>Charger une liste de lecture</translation>
    </message>
    <message>
        <source>Pick tracks to add to playing queue</source>
        <translation>Choisir des pistes à ajouter à la file de lecture</translation>
    </message>
    <message>
        <source>All audio files</source>
        <translation>Tous les fichiers audio</translation>
    </message>
</context>
<context>
    <name>quorlin::TQLinesFrame</name>
    <message>
        <source>Show CD track number</source>
        <translation>Afficher le numéro de piste</translation>
    </message>
    <message>
        <source>Show rating</source>
        <translation>Afficher la note</translation>
    </message>
    <message>
        <source>Show thumbnails</source>
        <translation>Afficher les vignettes</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Champs disponibles</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Second line</source>
        <translation>Deuxième ligne</translation>
    </message>
    <message>
        <source>Add to this line</source>
        <translation>Ajouter à cette ligne</translation>
    </message>
    <message>
        <source>Remove from this line</source>
        <translation>Retirer de cette ligne</translation>
    </message>
</context>
<context>
    <name>quorlin::TQueueGrid</name>
    <message>
        <source>Playing queue</source>
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>The playing queue is empty.

Double-click a composition or a title, or drop files and folders here.</source>
        <translation>La file de lecture est vide.

Double-cliquez sur une composition ou un titre, ou déposez ici des fichiers et des dossiers.</translation>
    </message>
    <message>
        <source>This action makes sense only for a 2 lines display</source>
        <translation>Cette action n&apos;a de sens qu&apos;avec un affichage sur 2 lignes</translation>
    </message>
</context>
<context>
    <name>quorlin::TSplashForm</name>
    <message>
        <source>Loading the library, please wait…</source>
        <translation>Chargement de la bibliothèque, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>quorlin::TTrackInfoFrame</name>
    <message>
        <source>Playing track</source>
        <translation>Piste en cours</translation>
    </message>
    <message>
        <source>Right-click to change the info displayed</source>
        <translation>Un clic droit permet de choisir les informations affichées</translation>
    </message>
</context>
<context>
    <name>quorlin::TTrackTexts</name>
    <message>
        <source>Tr.</source>
        <translation>P.</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Performers</source>
        <translation>Interprètes</translation>
    </message>
</context>
</TS>
