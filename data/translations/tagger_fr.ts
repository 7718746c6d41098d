<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAutoTagForm</name>
    <message>
        <source>Tag from files name and folders</source>
        <translation>Tags d&apos;après les noms de fichiers et de dossiers</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Modèle de dossier</translation>
    </message>
    <message>
        <source>If the following tags have data, do overwrite</source>
        <translation>Si les tags suivants ont des données, les écraser</translation>
    </message>
</context>
<context>
    <name>quorlin::TBoxSetFoldersForm</name>
    <message>
        <source>Box set: group files per CD</source>
        <translation>Coffret : regrouper les fichiers par CD</translation>
    </message>
    <message>
        <source>Sub folders initial name</source>
        <translation>Début du nom des sous-dossiers</translation>
    </message>
    <message>
        <source>CD number starts at character</source>
        <translation>Le numéro du CD commence au caractère</translation>
    </message>
    <message>
        <source>Length in characters of the number</source>
        <translation>Longueur du numéro en caractères</translation>
    </message>
    <message>
        <source>Folder of the first CD</source>
        <translation>Dossier du premier CD</translation>
    </message>
</context>
<context>
    <name>quorlin::TBoxSetForm</name>
    <message>
        <source>Box Set: number CDs and album</source>
        <translation>Coffret : numéroter les CD et l&apos;album</translation>
    </message>
    <message>
        <source>Numbering prefix, if none is required leave blank</source>
        <translation>Préfixe de numérotation, laisser vide si aucun n&apos;est nécessaire</translation>
    </message>
    <message>
        <source>Box set name</source>
        <translation>Nom du coffret</translation>
    </message>
    <message>
        <source>Album of the first CD</source>
        <translation>Album du premier CD</translation>
    </message>
    <message>
        <source>The album name cannot be blank</source>
        <translation>Le nom de l&apos;album ne peut être vide</translation>
    </message>
</context>
<context>
    <name>quorlin::TBoxSetGrouping</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>The folder name cannot be blank</source>
        <translation>Le nom du dossier ne peut être vide</translation>
    </message>
    <message>
        <source>Folder %1 does not exist</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The name of the sub-folders cannot hold a &quot;/&quot;</source>
        <translation>Le nom des sous-dossiers ne peut contenir de « / »</translation>
    </message>
    <message>
        <source>The number of the CD must be at least one character long</source>
        <translation>Le numéro du CD doit avoir au moins un caractère</translation>
    </message>
    <message>
        <source>The folder cannot be read</source>
        <translation>Le dossier ne peut être lu</translation>
    </message>
    <message>
        <source>A box set of %1 CDs or more cannot be grouped: are these the right characters of the names?</source>
        <translation>Un coffret de %1 CD ou plus ne peut pas être regroupé : s&apos;agit-il des bons caractères des noms ?</translation>
    </message>
    <message>
        <source>The folder cannot be created</source>
        <translation>Le dossier ne peut être créé</translation>
    </message>
</context>
<context>
    <name>quorlin::TBoxSetRootForm</name>
    <message>
        <source>Drop the folder of the box set here</source>
        <translation>Déposez ici le dossier du coffret</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Box set folder</source>
        <translation>Dossier du coffret</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>The folder name cannot be blank</source>
        <translation>Le nom du dossier ne peut être vide</translation>
    </message>
    <message>
        <source>Folder %1 does not exist</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Please tick at least one audio format</source>
        <translation>Veuillez cocher au moins un format audio</translation>
    </message>
    <message>
        <source>Please drag only a folder, not a file</source>
        <translation>Veuillez ne glisser qu&apos;un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>quorlin::TChangeFileNameForm</name>
    <message>
        <source>Renaming files</source>
        <translation>Renommage des fichiers</translation>
    </message>
    <message>
        <source>Proposed file names</source>
        <translation>Noms de fichier proposés</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Proposed file name</source>
        <translation>Nom de fichier proposé</translation>
    </message>
    <message>
        <source>Double-click to change the name</source>
        <translation>Double-cliquez pour changer le nom</translation>
    </message>
    <message>
        <source>A file name cannot be empty, hold a &quot;/&quot;, or be longer than 255 bytes.</source>
        <translation>Un nom de fichier ne peut être vide, contenir un « / », ni dépasser 255 octets.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileTrackStore</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut être lu.</translation>
    </message>
    <message>
        <source>This is no grid that this program saved.</source>
        <translation>Ce n&apos;est pas une grille enregistrée par ce programme.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Its pictures could not be kept for Undo, so nothing was written: %1</source>
        <translation>Ses images n&apos;ont pas pu être gardées pour l&apos;annulation, rien n&apos;a donc été écrit : %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TFlavorListFrame</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete a line (Ctrl-Delete)</source>
        <translation>Supprimer une ligne (Ctrl-Suppr)</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Select and type text here</source>
        <translation>Sélectionnez et tapez le texte ici</translation>
    </message>
    <message>
        <source>Please first select a header</source>
        <translation>Veuillez d&apos;abord sélectionner un en-tête</translation>
    </message>
    <message>
        <source>Click and type text here</source>
        <translation>Cliquez et tapez le texte ici</translation>
    </message>
    <message>
        <source>Delete record(s)?</source>
        <translation>Supprimer les éléments cochés ?</translation>
    </message>
    <message>
        <source>I am on top</source>
        <translation>Je suis en haut</translation>
    </message>
    <message>
        <source>I hit bottom</source>
        <translation>Je suis en bas</translation>
    </message>
</context>
<context>
    <name>quorlin::TFlavorMaintenanceForm</name>
    <message>
        <source>Add Period</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <source>Add Period or Musical style</source>
        <translation>Ajouter une période ou un style musical</translation>
    </message>
    <message>
        <source>Add Header</source>
        <translation>Ajouter un en-tête</translation>
    </message>
    <message>
        <source>Add a header musical genre</source>
        <translation>Ajouter un genre musical de tête</translation>
    </message>
    <message>
        <source>Add Genre</source>
        <translation>Ajouter un genre</translation>
    </message>
    <message>
        <source>Add a sub-item musical genre below the genre family</source>
        <translation>Ajouter un genre musical sous la famille de genres</translation>
    </message>
    <message>
        <source>Add an instrument family</source>
        <translation>Ajouter une famille d&apos;instruments</translation>
    </message>
    <message>
        <source>Add Instrument</source>
        <translation>Ajouter un instrument</translation>
    </message>
    <message>
        <source>Add an instrument below the instrument family</source>
        <translation>Ajouter un instrument sous la famille d&apos;instruments</translation>
    </message>
    <message>
        <source>Flavor %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Periods or musical styles</source>
        <translation>Périodes ou styles musicaux</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Save and register flavor</source>
        <translation>Enregistrer et inscrire le profil</translation>
    </message>
    <message>
        <source>Save flavor only</source>
        <translation>Enregistrer le profil seulement</translation>
    </message>
    <message>
        <source>Will save the flavor file but does not register it</source>
        <translation>Enregistre le fichier du profil sans l&apos;inscrire</translation>
    </message>
    <message>
        <source>Exit without saving changes</source>
        <translation>Quitter sans enregistrer les changements</translation>
    </message>
    <message>
        <source>You are going to save your changes</source>
        <translation>Vous allez enregistrer vos changements</translation>
    </message>
    <message>
        <source>Saving cancelled</source>
        <translation>Enregistrement annulé</translation>
    </message>
    <message>
        <source>The flavor could not be saved.</source>
        <translation>Le profil n&apos;a pu être enregistré.</translation>
    </message>
    <message>
        <source>ERROR Flavor %1 is not Registered</source>
        <translation>ERREUR Le profil %1 n&apos;est pas enregistré</translation>
    </message>
    <message>
        <source>Flavor %1 Registered</source>
        <translation>Profil %1 enregistré</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridFileCommands</name>
    <message>
        <source>You have %1 tracks to process</source>
        <translation>Vous avez %1 pistes à traiter</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>These files were left as they were:</source>
        <translation>Ces fichiers sont restés tels qu&apos;ils étaient :</translation>
    </message>
    <message>
        <source>Tagger grid</source>
        <translation>Grille de l&apos;éditeur de tags</translation>
    </message>
    <message>
        <source>Scan current choice</source>
        <translation>Analyser le choix courant</translation>
    </message>
    <message>
        <source>Read the music folders chosen last time again</source>
        <translation>Relire les dossiers de musique choisis la dernière fois</translation>
    </message>
    <message>
        <source>Save grid</source>
        <translation>Enregistrer la grille</translation>
    </message>
    <message>
        <source>Keep the grid to go on with it later</source>
        <translation>Garder la grille pour la reprendre plus tard</translation>
    </message>
    <message>
        <source>Retrieve grid</source>
        <translation>Récupérer la grille</translation>
    </message>
    <message>
        <source>Load a grid that was saved</source>
        <translation>Charger une grille enregistrée</translation>
    </message>
    <message>
        <source>Refresh grid</source>
        <translation>Actualiser la grille</translation>
    </message>
    <message>
        <source>Read every file of the grid again</source>
        <translation>Relire chaque fichier de la grille</translation>
    </message>
    <message>
        <source>Clear grid</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <source>Empty the grid; the files stay</source>
        <translation>Vider la grille ; les fichiers restent</translation>
    </message>
    <message>
        <source>Write grid to audio files</source>
        <translation>Écrire la grille dans les fichiers audio</translation>
    </message>
    <message>
        <source>Write what the grid shows into every file, then read the folders again</source>
        <translation>Écrire dans chaque fichier ce que montre la grille, puis relire les dossiers</translation>
    </message>
    <message>
        <source>Tag from grid</source>
        <translation>Tags d&apos;après la grille</translation>
    </message>
    <message>
        <source>Write what the grid shows into every file</source>
        <translation>Écrire dans chaque fichier ce que montre la grille</translation>
    </message>
    <message>
        <source>Embed album covers</source>
        <translation>Intégrer les pochettes d&apos;album</translation>
    </message>
    <message>
        <source>Copy the picture file of each track into its audio file</source>
        <translation>Copier le fichier image de chaque piste dans son fichier audio</translation>
    </message>
    <message>
        <source>Rectify/Embed album graphic covers</source>
        <translation>Rectifier/intégrer les pochettes d&apos;album</translation>
    </message>
    <message>
        <source>Find the cover files of the selected tracks, and offer to embed them</source>
        <translation>Trouver les fichiers de pochette des pistes sélectionnées, et proposer de les intégrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Put back the tags that the last change replaced</source>
        <translation>Remettre les tags que le dernier changement a remplacés</translation>
    </message>
    <message>
        <source>Tag from files name and folders</source>
        <translation>Tags d&apos;après les noms de fichiers et de dossiers</translation>
    </message>
    <message>
        <source>Take track number, title, album and artist from the names of file and folders</source>
        <translation>Prendre numéro de piste, titre, album et artiste des noms du fichier et des dossiers</translation>
    </message>
    <message>
        <source>View all tags in files</source>
        <translation>Voir tous les tags des fichiers</translation>
    </message>
    <message>
        <source>Show every tag that the selected files hold</source>
        <translation>Montrer tous les tags des fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Renaming files from tags</source>
        <translation>Renommer les fichiers d&apos;après les tags</translation>
    </message>
    <message>
        <source>Name the selected files after their track numbers and titles</source>
        <translation>Nommer les fichiers sélectionnés d&apos;après leurs numéros de piste et leurs titres</translation>
    </message>
    <message>
        <source>Copy, move or convert files (mp3)</source>
        <translation>Copier, déplacer ou convertir des fichiers (mp3)</translation>
    </message>
    <message>
        <source>Copy or move the selected files elsewhere, or convert them to MP3</source>
        <translation>Copier ou déplacer ailleurs les fichiers sélectionnés, ou les convertir en MP3</translation>
    </message>
    <message>
        <source>Group files per CD</source>
        <translation>Regrouper les fichiers par CD</translation>
    </message>
    <message>
        <source>Move the files of a box set into one folder for each CD</source>
        <translation>Déplacer les fichiers d&apos;un coffret dans un dossier par CD</translation>
    </message>
    <message>
        <source>Number CDs and album</source>
        <translation>Numéroter les CD et l&apos;album</translation>
    </message>
    <message>
        <source>Number the CDs of a box set whose CDs lie in numbered folders</source>
        <translation>Numéroter les CD d&apos;un coffret dont les CD sont dans des dossiers numérotés</translation>
    </message>
    <message>
        <source>Refresh all tracks in a library</source>
        <translation>Actualiser toutes les pistes dans une bibliothèque</translation>
    </message>
    <message>
        <source>Add the files of the grid to a library, or update them there</source>
        <translation>Ajouter les fichiers de la grille à une bibliothèque, ou les y mettre à jour</translation>
    </message>
    <message>
        <source>Set the target library</source>
        <translation>Définir la bibliothèque cible</translation>
    </message>
    <message>
        <source>Choose the library to work with</source>
        <translation>Choisir la bibliothèque de travail</translation>
    </message>
    <message>
        <source>Create a new one</source>
        <translation>En créer une nouvelle</translation>
    </message>
    <message>
        <source>Make a new, empty library</source>
        <translation>Créer une bibliothèque vide</translation>
    </message>
    <message>
        <source>No music folder is chosen yet.</source>
        <translation>Aucun dossier de musique n&apos;est encore choisi.</translation>
    </message>
    <message>
        <source>Use &quot;Scan music folders&quot;, or drop folders on the window.</source>
        <translation>Utilisez « Analyser des dossiers de musique », ou déposez des dossiers sur la fenêtre.</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Do you want to proceed?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Scanning audio files</source>
        <translation>Analyse des fichiers audio</translation>
    </message>
    <message>
        <source>The grid and the file are left as they were.</source>
        <translation>La grille et le fichier restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>The grid could not be saved:</source>
        <translation>La grille n&apos;a pu être enregistrée :</translation>
    </message>
    <message>
        <source>Refreshing grid</source>
        <translation>Actualisation de la grille</translation>
    </message>
    <message>
        <source>Saving grid to audio files</source>
        <translation>Enregistrement de la grille dans les fichiers audio</translation>
    </message>
    <message>
        <source>Copying grid data to audio files</source>
        <translation>Copie des données de la grille dans les fichiers audio</translation>
    </message>
    <message>
        <source>Writing metadata</source>
        <translation>Écriture des métadonnées</translation>
    </message>
    <message>
        <source>Embedding pictures from the grid</source>
        <translation>Intégration des images de la grille</translation>
    </message>
    <message>
        <source>Embedding covers</source>
        <translation>Intégration des pochettes</translation>
    </message>
    <message>
        <source>Rectify covers</source>
        <translation>Rectification des pochettes</translation>
    </message>
    <message>
        <source>Embedding your albums graphic covers inside the audio files</source>
        <translation>Intégration des pochettes de vos albums dans les fichiers audio</translation>
    </message>
    <message>
        <source>It might take a while depending of number of files selected</source>
        <translation>Cela peut prendre du temps selon le nombre de fichiers sélectionnés</translation>
    </message>
    <message>
        <source>because some audio files might have to be re-written</source>
        <translation>car certains fichiers audio devront peut-être être réécrits</translation>
    </message>
    <message>
        <source>to allocate space for the graphic</source>
        <translation>pour réserver la place de l&apos;image</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>Undo Operation</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Tag from file name</source>
        <translation>Tags d&apos;après le nom de fichier</translation>
    </message>
    <message>
        <source>Renaming files</source>
        <translation>Renommage des fichiers</translation>
    </message>
    <message>
        <source>Box set</source>
        <translation>Coffret</translation>
    </message>
    <message>
        <source>You are going to update the library</source>
        <translation>Vous allez mettre à jour la bibliothèque</translation>
    </message>
    <message>
        <source>Do you want to copy the cover</source>
        <translation>Voulez-vous copier la pochette</translation>
    </message>
    <message>
        <source>INSIDE</source>
        <translation>À L&apos;INTÉRIEUR de</translation>
    </message>
    <message>
        <source>your audio files?</source>
        <translation>vos fichiers audio ?</translation>
    </message>
    <message>
        <source>Go to Main menu&gt;Settings&gt;Album covers</source>
        <translation>Allez dans Menu principal&gt;Paramètres&gt;Pochettes d&apos;album</translation>
    </message>
    <message>
        <source>to change your preference for handling graphics</source>
        <translation>pour changer votre préférence de gestion des images</translation>
    </message>
    <message>
        <source>Do you want to remove the cover</source>
        <translation>Voulez-vous retirer la pochette</translation>
    </message>
    <message>
        <source>embedded INSIDE</source>
        <translation>intégrée DANS</translation>
    </message>
    <message>
        <source>your audio files if any?</source>
        <translation>de vos fichiers audio, s&apos;il y en a ?</translation>
    </message>
    <message>
        <source>Save covers</source>
        <translation>Enregistrer la pochette</translation>
    </message>
    <message>
        <source>There is no library to update.</source>
        <translation>Il n&apos;y a aucune bibliothèque à mettre à jour.</translation>
    </message>
    <message>
        <source>No library was given to the tag editor.</source>
        <translation>Aucune bibliothèque n&apos;a été donnée à l&apos;éditeur de tags.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>These folders and files were left as they were:</source>
        <translation>Ces dossiers et fichiers sont restés tels qu&apos;ils étaient :</translation>
    </message>
</context>
<context>
    <name>quorlin::TMainForm</name>
    <message>
        <source>No tracks yet: scan some music folders, or drop folders here</source>
        <translation>Aucune piste : analysez des dossiers de musique, ou déposez des dossiers ici</translation>
    </message>
    <message>
        <source>Scan music folders</source>
        <translation>Analyser des dossiers de musique</translation>
    </message>
    <message>
        <source>Choose the music folders to tag</source>
        <translation>Choisir les dossiers de musique à étiqueter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play the current track or stop it</source>
        <translation>Lire la piste courante ou l&apos;arrêter</translation>
    </message>
    <message>
        <source>To file</source>
        <translation>Vers un fichier</translation>
    </message>
    <message>
        <source>Save the tags of the selected tracks as a track list</source>
        <translation>Enregistrer les tags des pistes sélectionnées comme liste de pistes</translation>
    </message>
    <message>
        <source>Quorlin data source</source>
        <translation>Source de données Quorlin</translation>
    </message>
    <message>
        <source>Offer the tags of the selected tracks to other tracks</source>
        <translation>Proposer les tags des pistes sélectionnées à d&apos;autres pistes</translation>
    </message>
    <message>
        <source>Video tutorial</source>
        <translation>Tutoriel vidéo</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>Computer audio basics</source>
        <translation>Les bases de l&apos;audio sur ordinateur</translation>
    </message>
    <message>
        <source>Tagger part 1</source>
        <translation>Éditeur de tags, partie 1</translation>
    </message>
    <message>
        <source>Tagger part 2</source>
        <translation>Éditeur de tags, partie 2</translation>
    </message>
    <message>
        <source>Tagger part 3</source>
        <translation>Éditeur de tags, partie 3</translation>
    </message>
    <message>
        <source>Data sharing across the suite</source>
        <translation>Le partage des données dans la suite</translation>
    </message>
    <message>
        <source>Export metadata</source>
        <translation>Exporter les métadonnées</translation>
    </message>
    <message>
        <source>Grid to files</source>
        <translation>Grille vers fichiers</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Box set wizard</source>
        <translation>Assistant coffret</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Fl&amp;avors</source>
        <translation>P&amp;rofils</translation>
    </message>
    <message>
        <source>Edit existing</source>
        <translation>Modifier un existant</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete existing</source>
        <translation>Supprimer un existant</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Let me change the words of an Amazon search</source>
        <translation>Me laisser modifier les mots d&apos;une recherche Amazon</translation>
    </message>
    <message>
        <source>Automatic group selection</source>
        <translation>Sélection automatique des groupes</translation>
    </message>
    <message>
        <source>A click on a group&apos;s line selects all its tracks</source>
        <translation>Un clic sur la ligne d&apos;un groupe sélectionne toutes ses pistes</translation>
    </message>
    <message>
        <source>Automatic group counting</source>
        <translation>Comptage automatique des groupes</translation>
    </message>
    <message>
        <source>Show how many tracks each group holds, and put the largest first</source>
        <translation>Montrer combien de pistes contient chaque groupe, et mettre les plus grands en premier</translation>
    </message>
    <message>
        <source>Album covers</source>
        <translation>Pochettes d&apos;album</translation>
    </message>
    <message>
        <source>External graphic file</source>
        <translation>Fichier image externe</translation>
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
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Group the tracks</source>
        <translation>Grouper les pistes</translation>
    </message>
    <message>
        <source>Look the selected tracks up</source>
        <translation>Rechercher les pistes sélectionnées</translation>
    </message>
    <message>
        <source>Data Sources</source>
        <translation>Sources de données</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>First, you should scan some music folders.</source>
        <translation>Commencez par analyser quelques dossiers de musique.</translation>
    </message>
    <message>
        <source>Do you want to do it now?</source>
        <translation>Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Please select directories only</source>
        <translation>Veuillez ne sélectionner que des dossiers</translation>
    </message>
    <message>
        <source>Files will be ignored</source>
        <translation>Les fichiers seront ignorés</translation>
    </message>
    <message>
        <source>Add new folder(s) to the grid: Yes</source>
        <translation>Ajouter le(s) nouveau(x) dossier(s) à la grille : Oui</translation>
    </message>
    <message>
        <source>Replace the content: No</source>
        <translation>Remplacer le contenu : Non</translation>
    </message>
    <message>
        <source>You have not updated your library</source>
        <translation>Vous n&apos;avez pas mis à jour votre bibliothèque</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Do you want to save this data grid?</source>
        <translation>Voulez-vous enregistrer cette grille de données ?</translation>
    </message>
    <message>
        <source>So you will &lt;B&gt;not&lt;/B&gt; have to scan these folders again,</source>
        <translation>Ainsi vous n&apos;aurez &lt;B&gt;pas&lt;/B&gt; à analyser de nouveau ces dossiers,</translation>
    </message>
    <message>
        <source>next time you load the Quorlin Tagger, therefore</source>
        <translation>la prochaine fois que vous ouvrirez l&apos;éditeur de tags Quorlin, ainsi</translation>
    </message>
    <message>
        <source>you will be able continue your work where you left it.</source>
        <translation>vous pourrez reprendre votre travail là où vous l&apos;avez laissé.</translation>
    </message>
    <message>
        <source>Please first set the target library (Library menu).</source>
        <translation>Veuillez d&apos;abord définir la bibliothèque cible (menu Bibliothèque).</translation>
    </message>
    <message>
        <source>You have changed the tag mapping of some fields</source>
        <translation>Vous avez changé la correspondance des tags de certains champs</translation>
    </message>
    <message>
        <source>For the changes to take effect you will have to re-scan the music folders</source>
        <translation>Pour que les changements prennent effet, il faudra analyser à nouveau les dossiers de musique</translation>
    </message>
    <message>
        <source>Create a new flavor</source>
        <translation>Créer un nouveau profil</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>A flavor&apos;s name cannot hold a &quot;/&quot;, nor be &quot;Template&quot;.</source>
        <translation>Le nom d&apos;un profil ne peut contenir de « / », ni être « Template ».</translation>
    </message>
    <message>
        <source>This flavor</source>
        <translation>Ce profil</translation>
    </message>
    <message>
        <source>already exists</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>It is going to be erased</source>
        <translation>Elle va être effacée</translation>
    </message>
    <message>
        <source>Do you want to delete flavor</source>
        <translation>Voulez-vous supprimer le profil</translation>
    </message>
    <message>
        <source>It will be permanent</source>
        <translation>Ce sera définitif</translation>
    </message>
    <message>
        <source>The file cannot be deleted</source>
        <translation>Le fichier ne peut être supprimé</translation>
    </message>
    <message>
        <source>Track #</source>
        <translation>Piste n°</translation>
    </message>
    <message>
        <source>The Quorlin Player is running, and with output set to ALSA or JACK</source>
        <translation>Le lecteur Quorlin est ouvert, avec une sortie ALSA ou JACK</translation>
    </message>
    <message>
        <source>You cannot play</source>
        <translation>Vous ne pouvez pas lire</translation>
    </message>
    <message>
        <source>And have the player loaded - Please close the player first</source>
        <translation>Avec le lecteur ouvert - Veuillez d&apos;abord fermer le lecteur</translation>
    </message>
    <message>
        <source>You are playing currently this file</source>
        <translation>Vous êtes en train de lire ce fichier</translation>
    </message>
    <message>
        <source>Please, first select some tracks corresponding to a CD</source>
        <translation>Veuillez d&apos;abord sélectionner les pistes d&apos;un CD</translation>
    </message>
    <message>
        <source>Some track number data are blank</source>
        <translation>Certains numéros de piste sont vides</translation>
    </message>
    <message>
        <source>Do you want to try to generate them?</source>
        <translation>Voulez-vous essayer de les générer ?</translation>
    </message>
    <message>
        <source>Please select some tracks</source>
        <translation>Veuillez sélectionner des pistes</translation>
    </message>
    <message>
        <source>Sorry, could not identify the CD</source>
        <translation>Désolé, le CD n&apos;a pu être identifié</translation>
    </message>
    <message>
        <source>This is no disc id:</source>
        <translation>Ceci n&apos;est pas un identifiant de disque :</translation>
    </message>
    <message>
        <source>Quorlin Ripping Tag Files</source>
        <translation>Fichiers de tags d&apos;extraction Quorlin</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>No CD tracks selected</source>
        <translation>Aucune piste de CD sélectionnée</translation>
    </message>
    <message>
        <source>The number of selected tracks do not match</source>
        <translation>Le nombre de pistes sélectionnées ne correspond pas</translation>
    </message>
    <message>
        <source>Track number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>It must have values like</source>
        <translation>Il doit avoir des valeurs comme</translation>
    </message>
    <message>
        <source>do not match</source>
        <translation>ne correspond pas</translation>
    </message>
    <message>
        <source>Saving tags</source>
        <translation>Enregistrement des tags</translation>
    </message>
    <message>
        <source>The cover could not be downloaded:</source>
        <translation>La pochette n&apos;a pu être téléchargée :</translation>
    </message>
    <message>
        <source>Quorlin Tag Files</source>
        <translation>Fichiers de tags Quorlin</translation>
    </message>
    <message>
        <source>The file cannot be written</source>
        <translation>Le fichier ne peut être écrit</translation>
    </message>
    <message>
        <source>Disc files</source>
        <translation>Fichiers de disques</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>While trying to edit it at the same time, not a good idea</source>
        <translation>Le modifier en même temps n&apos;est pas une bonne idée</translation>
    </message>
    <message>
        <source>It might not save the changes</source>
        <translation>Les modifications risquent de ne pas être enregistrées</translation>
    </message>
    <message>
        <source>Do you want to proceed?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Copy tags to Quorlin datasource</source>
        <translation>Copier les tags vers la source de données Quorlin</translation>
    </message>
    <message>
        <source>Add all tracks to a library</source>
        <translation>Ajouter toutes les pistes à une bibliothèque</translation>
    </message>
    <message>
        <source>Choose the library that the tracks of the grid are added to</source>
        <translation>Choisir la bibliothèque à laquelle les pistes de la grille sont ajoutées</translation>
    </message>
    <message>
        <source>Saving metadata</source>
        <translation>Enregistrement des métadonnées</translation>
    </message>
</context>
<context>
    <name>quorlin::TMemoForm</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The file cannot be written</source>
        <translation>Le fichier ne peut être écrit</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
</TS>
