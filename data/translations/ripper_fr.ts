<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TBassCDDevice</name>
    <message>
        <source>This track cannot be played.</source>
        <translation>Cette piste ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>quorlin::TBassCDToAudioFile</name>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
</context>
<context>
    <name>quorlin::TDiscTracks</name>
    <message>
        <source>The saved tags of this disc cannot be used:</source>
        <translation>Les tags enregistrés de ce disque sont inutilisables :</translation>
    </message>
    <message>
        <source>A copy is kept as %1</source>
        <translation>Une copie est conservée sous le nom %1</translation>
    </message>
    <message>
        <source>No CD tracks Loaded</source>
        <translation>Aucune pistes du CD ne sont chargées</translation>
    </message>
    <message>
        <source>The number of tracks do not match</source>
        <translation>Le nombre des pistes ne correspondent pas</translation>
    </message>
    <message>
        <source>Track number %1 not found</source>
        <translation>Piste numéro %1 introuvable</translation>
    </message>
    <message>
        <source>Sorry! There is no album cover</source>
        <translation>Désolé ! Il n&apos;y a pas de pochette</translation>
    </message>
</context>
<context>
    <name>quorlin::TFilePaternForm</name>
    <message>
        <source>Changing audio file pattern</source>
        <translation>Changer le modèle des noms de fichiers</translation>
    </message>
    <message>
        <source>Double-click on a line to select </source>
        <translation>Double-cliquez sur une ligne pour la choisir </translation>
    </message>
    <message>
        <source>or Drag and drop from the list below</source>
        <translation>ou faites-la glisser depuis la liste ci-dessous</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Available patterns</source>
        <translation>Modèles disponibles</translation>
    </message>
    <message>
        <source>Make your own</source>
        <translation>Créer le vôtre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Possible application</source>
        <translation>Usage possible</translation>
    </message>
    <message>
        <source>or drag and drop it into the field &quot;Pattern&quot;</source>
        <translation>ou faites-la glisser dans le champ « Modèle »</translation>
    </message>
    <message>
        <source>For advanced users ONLY:</source>
        <translation>Pour utilisateurs avertis SEULEMENT :</translation>
    </message>
    <message>
        <source>Drag and drop from the lists</source>
        <translation>Faites glisser depuis les listes</translation>
    </message>
    <message>
        <source>&quot;Items&quot; or &quot;Delimiters&quot; onto the field &quot;Pattern&quot;</source>
        <translation>« Éléments » ou « Séparateurs » vers le champ « Modèle »</translation>
    </message>
    <message>
        <source>or double-click a line inside the lists</source>
        <translation>ou double-cliquez sur une ligne des listes</translation>
    </message>
    <message>
        <source>to add a text at the end of the field</source>
        <translation>pour ajouter un texte à la fin du champ</translation>
    </message>
    <message>
        <source>Clear selected text in the pattern</source>
        <translation>Effacer le texte sélectionné du modèle</translation>
    </message>
    <message>
        <source>How to</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Delimiters</source>
        <translation>Délimiteurs</translation>
    </message>
</context>
<context>
    <name>quorlin::TFilePatternCalculator</name>
    <message>
        <source>Most basic or compilation, any musical style</source>
        <translation>Le plus simple, ou compilation, tout style</translation>
    </message>
    <message>
        <source>Single artist CD, any musical style</source>
        <translation>CD d&apos;un seul artiste, tout style</translation>
    </message>
    <message>
        <source>Single composer CD, classical music</source>
        <translation>CD d&apos;un seul compositeur, musique classique</translation>
    </message>
    <message>
        <source>Single artist multi CDs set, any musical style</source>
        <translation>Coffret d&apos;un seul artiste, tout style</translation>
    </message>
    <message>
        <source>Single composer multi CDs set, classical music</source>
        <translation>Coffret d&apos;un seul compositeur, musique classique</translation>
    </message>
    <message>
        <source>Multi version in time single CD, classical music</source>
        <translation>CD avec plusieurs versions, musique classique</translation>
    </message>
    <message>
        <source>Multi version in time multi CDs set, classical music</source>
        <translation>Coffret avec plusieurs versions, musique classique</translation>
    </message>
    <message>
        <source>Track number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>CD number</source>
        <translation>Numéro du CD</translation>
    </message>
    <message>
        <source>Title or name</source>
        <translation>Titre ou nom</translation>
    </message>
</context>
<context>
    <name>quorlin::TMainRipperForm</name>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Ripping</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>List the ISRC codes</source>
        <translation>Lister les codes ISRC</translation>
    </message>
    <message>
        <source>No CD tracks Loaded</source>
        <translation>Aucune pistes du CD ne sont chargées</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Computer audio basics</source>
        <translation>Les bases de l&apos;audio sur ordinateur</translation>
    </message>
    <message>
        <source>Ripping basics</source>
        <translation>Les bases de l&apos;extraction</translation>
    </message>
    <message>
        <source>Part 1: getting started</source>
        <translation>1re partie : premiers pas</translation>
    </message>
    <message>
        <source>Part 2: the data sources</source>
        <translation>2e partie : les sources de données</translation>
    </message>
    <message>
        <source>Part 3: advanced tools</source>
        <translation>3e partie : les outils avancés</translation>
    </message>
    <message>
        <source>Part 4: tagging a classical CD</source>
        <translation>4e partie : les tags d&apos;un CD classique</translation>
    </message>
    <message>
        <source>Data sharing across the suite</source>
        <translation>Le partage des données dans la suite</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>Set target library</source>
        <translation>Choisir la bibliothèque cible</translation>
    </message>
    <message>
        <source>Create a new one</source>
        <translation>En créer une nouvelle</translation>
    </message>
    <message>
        <source>The Quorlin Player is running, and with output set to ALSA or JACK
It may keep the sound device to itself, so that the tracks of a CD cannot be played
Please close the player or set its output to the default device</source>
        <translation>Quorlin Player est ouvert, avec la sortie ALSA ou JACK
Il peut accaparer la carte son et empêcher l&apos;écoute des pistes d&apos;un CD
Fermez le lecteur ou choisissez-y le périphérique par défaut</translation>
    </message>
    <message>
        <source>The tags of this disc are not saved. Close anyway?</source>
        <translation>Les tags de ce disque ne sont pas enregistrés. Fermer quand même ?</translation>
    </message>
    <message>
        <source>The ripper reads audio CDs from a drive of this computer. Connect one, then start the ripper again.</source>
        <translation>Le Ripper lit les CD audio dans un lecteur de cet ordinateur. Branchez-en un, puis relancez le Ripper.</translation>
    </message>
</context>
<context>
    <name>quorlin::TRipFilesFrame</name>
    <message>
        <source>Rip CD</source>
        <translation>Extraire le CD</translation>
    </message>
    <message>
        <source>Ex/Include selected track</source>
        <translation>Ex/Inclure la piste sélectionnée</translation>
    </message>
    <message>
        <source>New tracks created</source>
        <translation>Nouvelles pistes créées</translation>
    </message>
    <message>
        <source>Save tracks to library</source>
        <translation>Ajouter les pistes à la bibliothèque</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>No CD tracks Loaded</source>
        <translation>Aucune pistes du CD ne sont chargées</translation>
    </message>
    <message>
        <source>Ex/Include selected</source>
        <translation>Ex/Inclure la sélection</translation>
    </message>
    <message>
        <source>Exclude all</source>
        <translation>Tout exclure</translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Tout inclure</translation>
    </message>
    <message>
        <source>File or Status</source>
        <translation>Fichier ou état</translation>
    </message>
    <message>
        <source>Action log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Last audio files created in these directories</source>
        <translation>Derniers fichiers audio créés dans ces dossiers</translation>
    </message>
    <message>
        <source>No tracks to add to the library</source>
        <translation>Aucune piste à ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>Pick a target directory</source>
        <translation>Choisissez un dossier de destination</translation>
    </message>
    <message>
        <source>The disc in the drive is not the one in the grid. Load its tracks in the &quot;Tagging&quot; tab first.</source>
        <translation>Le disque du lecteur n&apos;est pas celui de la grille. Chargez d&apos;abord ses pistes dans l&apos;onglet « Tags ».</translation>
    </message>
    <message>
        <source>To obtain the best sound and performance, rip to a &lt;B&gt;fast&lt;/B&gt; device like a hard disk, &lt;B&gt;then only&lt;/B&gt; copy the files to a USB drive or a NAS</source>
        <translation>Pour un son et des performances optimaux, extrayez vers un support &lt;B&gt;rapide&lt;/B&gt; comme un disque dur, et &lt;B&gt;ensuite seulement&lt;/B&gt; copiez les fichiers sur un disque USB ou un NAS</translation>
    </message>
    <message>
        <source>File names computed</source>
        <translation>Noms de fichiers calculés</translation>
    </message>
    <message>
        <source>In the &lt;B&gt;&lt;I&gt;Action Log&lt;/I&gt;&lt;/B&gt; panel, look at the file names and paths.</source>
        <translation>Vérifiez les noms et chemins des fichiers dans le &lt;B&gt;&lt;I&gt;Journal&lt;/I&gt;&lt;/B&gt;.</translation>
    </message>
    <message>
        <source>These are going to be created after ripping the selected CD tracks.</source>
        <translation>Ils seront créés par l&apos;extraction des pistes choisies.</translation>
    </message>
    <message>
        <source>If it is to your satisfaction, click &quot;Yes&quot; to start ripping.</source>
        <translation>S&apos;ils vous conviennent, cliquez sur « Oui » pour lancer l&apos;extraction.</translation>
    </message>
    <message>
        <source>Otherwise, click &quot;Cancel&quot; and change your &lt;I&gt;&lt;B&gt;music folder&lt;/B&gt;&lt;/I&gt; or your &lt;I&gt;&lt;B&gt;file pattern&lt;/B&gt;&lt;/I&gt;</source>
        <translation>Sinon, cliquez sur « Annuler » et changez de &lt;I&gt;&lt;B&gt;dossier de musique&lt;/B&gt;&lt;/I&gt; ou de &lt;I&gt;&lt;B&gt;modèle&lt;/B&gt;&lt;/I&gt;</translation>
    </message>
</context>
<context>
    <name>quorlin::TRipLibraryFrame</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>No library file name defined</source>
        <translation>Aucune bibliothèque n&apos;est définie</translation>
    </message>
    <message>
        <source>Select existing</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Clear lib. name</source>
        <translation>Effacer le nom</translation>
    </message>
    <message>
        <source>Library action after ripping</source>
        <translation>Après l&apos;extraction</translation>
    </message>
    <message>
        <source>Do not add</source>
        <translation>Ne pas ajouter</translation>
    </message>
    <message>
        <source>Ask question</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Add automatically</source>
        <translation>Ajouter automatiquement</translation>
    </message>
    <message>
        <source>Please select a library or create one</source>
        <translation>Veuillez choisir une bibliothèque ou en créer une</translation>
    </message>
    <message>
        <source>There are no track to upload</source>
        <translation>Il n&apos;y a aucune piste à ajouter</translation>
    </message>
    <message>
        <source>Ripping completed!
Do you want to add this CD to a library now?</source>
        <translation>Extraction terminée !
Voulez-vous ajouter ce CD à une bibliothèque maintenant ?</translation>
    </message>
    <message>
        <source>No library file name defined
Please select one</source>
        <translation>Aucune bibliothèque n&apos;est définie
Veuillez en choisir une</translation>
    </message>
</context>
<context>
    <name>quorlin::TRipOptionsFrame</name>
    <message>
        <source>Music folder</source>
        <translation>Dossier de musique</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Is it a compilation?</source>
        <translation>Est-ce une compilation ?</translation>
    </message>
    <message>
        <source>Check file names before ripping ?</source>
        <translation>Vérifier les noms avant l&apos;extraction ?</translation>
    </message>
    <message>
        <source>Embed CD cover</source>
        <translation>Intégrer la pochette</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Action to take if a duplicate file exists</source>
        <translation>Si le fichier existe déjà</translation>
    </message>
    <message>
        <source>Create a new file (safest but more disk space usage)</source>
        <translation>Créer un nouveau fichier (le plus sûr, mais prend plus de place)</translation>
    </message>
    <message>
        <source>Overwrite existing file (not as safe)</source>
        <translation>Remplacer le fichier existant (moins sûr)</translation>
    </message>
    <message>
        <source>Skip action</source>
        <translation>Ignorer le fichier</translation>
    </message>
    <message>
        <source>Explore music folder</source>
        <translation>Ouvrir le dossier de musique</translation>
    </message>
    <message>
        <source>Pick music folder</source>
        <translation>Choisir le dossier de musique</translation>
    </message>
    <message>
        <source>Change file pattern</source>
        <translation>Changer le modèle</translation>
    </message>
    <message>
        <source>Flac - The best for HIFI rendition: Lossless, compressed but might not be compatible with your digital portable player or other jukeboxes</source>
        <translation>Flac - Le meilleur pour la hi-fi : compressé sans perte, mais pas toujours lu par les baladeurs et autres lecteurs</translation>
    </message>
    <message>
        <source>Mp3 - Good compression, accepted everywhere BUT the music quality is less than of a CD</source>
        <translation>Mp3 - Bonne compression, accepté partout, MAIS de qualité inférieure au CD</translation>
    </message>
    <message>
        <source>Wav - Not compressed, CD quality, but few programs read its tags</source>
        <translation>Wav - Non compressé, qualité CD, mais peu de programmes lisent ses tags</translation>
    </message>
    <message>
        <source>The target directory field is blank</source>
        <translation>Le dossier de destination n&apos;est pas renseigné</translation>
    </message>
    <message>
        <source>The path does not exist</source>
        <translation>Le chemin n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>quorlin::TRipTracksModel</name>
    <message>
        <source>Incl.</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size (Mb)</source>
        <translation>Taille (Mo)</translation>
    </message>
</context>
<context>
    <name>quorlin::TRipper</name>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Exclue</translation>
    </message>
    <message>
        <source>Process aborted</source>
        <translation>Opération interrompue</translation>
    </message>
    <message>
        <source>Ripping begin</source>
        <translation>Début de l&apos;extraction</translation>
    </message>
    <message>
        <source>Ripping done</source>
        <translation>Extraction terminée</translation>
    </message>
    <message>
        <source>Undefined error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot create directory: &lt;&gt;</source>
        <translation>Impossible de créer le dossier : &lt;&gt;</translation>
    </message>
    <message>
        <source>Stream creation error</source>
        <translation>Erreur à l&apos;ouverture de la piste</translation>
    </message>
    <message>
        <source>Encoding start error</source>
        <translation>Erreur au lancement de l&apos;encodage</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Tagged</source>
        <translation>Tags écrits</translation>
    </message>
    <message>
        <source>The cover cannot be read</source>
        <translation>La pochette ne peut pas être lue</translation>
    </message>
    <message>
        <source>The cover cannot be written</source>
        <translation>La pochette ne peut pas être écrite</translation>
    </message>
    <message>
        <source>Cannot read CD</source>
        <translation>Impossible de lire le CD</translation>
    </message>
    <message>
        <source>Tag file not found</source>
        <translation>Fichier de tags introuvable</translation>
    </message>
    <message>
        <source>Track count mismatch</source>
        <translation>Le nombre de pistes ne correspond pas</translation>
    </message>
    <message>
        <source>The file pattern you have chosen includes certain data that is currently missing from the meta-tags.</source>
        <translation>Le modèle choisi utilise des données absentes des tags.</translation>
    </message>
    <message>
        <source>You can either change the file pattern or go back to the &quot;Tagging&quot; tab and add the missing information.</source>
        <translation>Changez de modèle, ou complétez ces données dans l&apos;onglet « Tags ».</translation>
    </message>
    <message>
        <source>The log panel below shows you what information is missing. </source>
        <translation>Le journal indique ce qui manque. </translation>
    </message>
    <message>
        <source>Field &quot;Track name or title&quot; is missing from your compute file pattern</source>
        <translation>Le champ « Titre ou nom » manque dans votre modèle</translation>
    </message>
    <message>
        <source>The CD drive is not ready, no CD inside ?</source>
        <translation>Le lecteur n&apos;est pas prêt. Contient-il un CD ?</translation>
    </message>
    <message>
        <source>Ripping process aborted</source>
        <translation>Extraction interrompue</translation>
    </message>
    <message>
        <source>Error during file copy</source>
        <translation>Erreur pendant la copie du fichier</translation>
    </message>
    <message>
        <source>Audio format not supported</source>
        <translation>Format audio non pris en charge</translation>
    </message>
    <message>
        <source>Just a reminder</source>
        <translation>Simple rappel</translation>
    </message>
    <message>
        <source>The following output files already exist</source>
        <translation>Les fichiers suivants existent déjà</translation>
    </message>
    <message>
        <source>The file pattern you chose leads to duplicate files</source>
        <translation>Le modèle choisi donne le même nom à plusieurs fichiers</translation>
    </message>
    <message>
        <source>Here is the list</source>
        <translation>En voici la liste</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>The tags cannot be written</source>
        <translation>Les tags ne peuvent pas être écrits</translation>
    </message>
</context>
<context>
    <name>quorlin::TRippingStatusForm</name>
    <message>
        <source>Ripping</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>Skip this track</source>
        <translation>Passer cette piste</translation>
    </message>
    <message>
        <source>Cancel ripping</source>
        <translation>Annuler l&apos;extraction</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagFilesFrame</name>
    <message>
        <source>Load/Eject</source>
        <translation>Charger/Éjecter</translation>
    </message>
    <message>
        <source>Load/Eject CD drive</source>
        <translation>Ouvrir ou fermer le lecteur de CD</translation>
    </message>
    <message>
        <source>Load tracks</source>
        <translation>Charger les pistes</translation>
    </message>
    <message>
        <source>Both from the CD and saved metadata</source>
        <translation>Depuis le CD et les tags enregistrés</translation>
    </message>
    <message>
        <source>Save grid</source>
        <translation>Enregistrer la grille</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>No CD tracks Loaded</source>
        <translation>Aucune pistes du CD ne sont chargées</translation>
    </message>
    <message>
        <source>List of CD drives available</source>
        <translation>Lecteurs de CD disponibles</translation>
    </message>
</context>
</TS>
