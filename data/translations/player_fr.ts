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
        <source>Empty</source>
        <translation>Vider</translation>
    </message>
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
