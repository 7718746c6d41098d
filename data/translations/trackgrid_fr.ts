<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TFlavorCommands</name>
    <message>
        <source>Choose flavor</source>
        <translation>Choisir le profil</translation>
    </message>
    <message>
        <source>Register flavors</source>
        <translation>Inscrire des profils</translation>
    </message>
    <message>
        <source>Offer more of the flavor files in this program</source>
        <translation>Proposer d&apos;autres fichiers de profil dans ce programme</translation>
    </message>
    <message>
        <source>Unregister flavors</source>
        <translation>Désinscrire des profils</translation>
    </message>
    <message>
        <source>The flavor files are kept</source>
        <translation>Les fichiers de profil sont conservés</translation>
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
        <source>You still can use the program as such.</source>
        <translation>Vous pouvez tout de même utiliser le programme.</translation>
    </message>
    <message>
        <source>But the picklists for Genre,Period and Instruments will be missing</source>
        <translation>Mais les listes de genres, de périodes et d&apos;instruments manqueront</translation>
    </message>
    <message>
        <source>Go to the &quot;Flavors&quot; menu to create a flavor.</source>
        <translation>Le menu « Profils » permet de créer un profil.</translation>
    </message>
    <message>
        <source>Go to the Quorlin Tagger to create new flavors.</source>
        <translation>Quorlin Tagger permet de créer de nouveaux profils.</translation>
    </message>
    <message>
        <source>No new flavors found!</source>
        <translation>Aucun nouveau profil trouvé !</translation>
    </message>
    <message>
        <source>Install new flavors: Check to register</source>
        <translation>Nouveaux profils : cochez pour inscrire</translation>
    </message>
    <message>
        <source>No flavors found!</source>
        <translation>Aucun profil trouvé !</translation>
    </message>
    <message>
        <source>Flavors present: Un-Check to unregister</source>
        <translation>Profils présents : décochez pour désinscrire</translation>
    </message>
    <message>
        <source>At least one flavor must stay registered.</source>
        <translation>Au moins un profil doit rester inscrit.</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridCleanCommands</name>
    <message>
        <source>Quorlin Clean</source>
        <translation>Quorlin Clean</translation>
    </message>
    <message>
        <source>Spell composers, performers and compositions as the reference data does</source>
        <translation>Écrire compositeurs, interprètes et compositions comme les données de référence</translation>
    </message>
    <message>
        <source>Clear Quorlin Clean icons status</source>
        <translation>Effacer les icônes d&apos;état de Quorlin Clean</translation>
    </message>
    <message>
        <source>Auto select composers in Quorlin Catalog</source>
        <translation>Sélectionner les compositeurs du catalogue Quorlin</translation>
    </message>
    <message>
        <source>List composers in Quorlin catalog</source>
        <translation>Lister les compositeurs du catalogue Quorlin</translation>
    </message>
    <message>
        <source>There is no reference data for the flavor &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de données de référence pour le profil « %1 ».</translation>
    </message>
    <message>
        <source>Reference data</source>
        <translation>Données de référence</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridEditCommands</name>
    <message>
        <source>Manual Edit</source>
        <translation>Édition manuelle</translation>
    </message>
    <message>
        <source>Edit the tags of the selected tracks</source>
        <translation>Modifier les tags des pistes sélectionnées</translation>
    </message>
    <message>
        <source>Text processing</source>
        <translation>Traitement de texte</translation>
    </message>
    <message>
        <source>Change the selected tracks by rules</source>
        <translation>Modifier les pistes sélectionnées par des règles</translation>
    </message>
    <message>
        <source>&quot;Proper&quot; capitalization</source>
        <translation>Majuscules initiales</translation>
    </message>
    <message>
        <source>Begin each word of some fields with a capital</source>
        <translation>Commencer par une majuscule chaque mot de certains champs</translation>
    </message>
    <message>
        <source>Copy &quot;Composer&quot; into &quot;Artist&quot;</source>
        <translation>Copier « Compositeur » dans « Artiste »</translation>
    </message>
    <message>
        <source>Copy Composer to Artist</source>
        <translation>Copie du compositeur dans l&apos;artiste</translation>
    </message>
    <message>
        <source>Format &quot;Album artists&quot;</source>
        <translation>Mettre en forme « Artistes de l&apos;album »</translation>
    </message>
    <message>
        <source>Put each performer on a line</source>
        <translation>Mettre chaque interprète sur une ligne</translation>
    </message>
    <message>
        <source>Parse album artists</source>
        <translation>Analyse des artistes de l&apos;album</translation>
    </message>
    <message>
        <source>Explore directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open the folder of the current track</source>
        <translation>Ouvrir le dossier de la piste courante</translation>
    </message>
    <message>
        <source>Edit &quot;Composition&quot; field</source>
        <translation>Modifier le champ « Composition »</translation>
    </message>
    <message>
        <source>Copy Title to Composition</source>
        <translation>Copie du titre dans la composition</translation>
    </message>
    <message>
        <source>Copy &quot;Title&quot; to &quot;Composition&quot;</source>
        <translation>Copier « Titre » dans « Composition »</translation>
    </message>
    <message>
        <source>Copy left of &quot;Title&quot; until :</source>
        <translation>Copier le début du « Titre » jusqu&apos;à :</translation>
    </message>
    <message>
        <source>Copy left of &quot;Title&quot; until -</source>
        <translation>Copier le début du « Titre » jusqu&apos;à -</translation>
    </message>
    <message>
        <source>Add automatically</source>
        <translation>Ajouter automatiquement</translation>
    </message>
    <message>
        <source>Add editable</source>
        <translation>Ajouter un texte modifiable</translation>
    </message>
    <message>
        <source>Add a composer (Automatically)</source>
        <translation>Ajouter le compositeur (automatiquement)</translation>
    </message>
    <message>
        <source>Put the composer&apos;s name in front of the composition</source>
        <translation>Placer le nom du compositeur devant la composition</translation>
    </message>
    <message>
        <source>Add a composer (Editable)</source>
        <translation>Ajouter un compositeur (modifiable)</translation>
    </message>
    <message>
        <source>Add performers (Automatically)</source>
        <translation>Ajouter les interprètes (automatiquement)</translation>
    </message>
    <message>
        <source>Performers</source>
        <translation>Interprètes</translation>
    </message>
    <message>
        <source>Put the performers&apos; names behind the composition</source>
        <translation>Placer le nom des interprètes après la composition</translation>
    </message>
    <message>
        <source>Add performers</source>
        <translation>Ajouter des interprètes</translation>
    </message>
    <message>
        <source>Enter text</source>
        <translation>Saisissez le texte</translation>
    </message>
    <message>
        <source>Update composer</source>
        <translation>Mise à jour du compositeur</translation>
    </message>
    <message>
        <source>Update performer</source>
        <translation>Mise à jour des interprètes</translation>
    </message>
    <message>
        <source>Proper capitalization</source>
        <translation>Majuscules initiales</translation>
    </message>
    <message>
        <source>The path does not exist</source>
        <translation>Le chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>Saving tags</source>
        <translation>Enregistrement des tags</translation>
    </message>
    <message>
        <source>Cleaning tags</source>
        <translation>Nettoyage des tags</translation>
    </message>
    <message>
        <source>Correct track and CD numbers </source>
        <translation>Corriger les numéros de piste et de CD </translation>
    </message>
    <message>
        <source>Correct track numbers</source>
        <translation>Correction des numéros de piste</translation>
    </message>
    <message>
        <source>Adjust track numbers manually</source>
        <translation>Ajuster les numéros de piste manuellement</translation>
    </message>
    <message>
        <source>Number the selected tracks in the order in which they were selected</source>
        <translation>Numéroter les pistes sélectionnées dans l&apos;ordre de leur sélection</translation>
    </message>
    <message>
        <source>To clipboard &quot;Name, title or movement&quot;</source>
        <translation>Vers le presse-papiers « Nom, titre ou mouvement »</translation>
    </message>
    <message>
        <source>Copy the titles of the selected tracks, one a line</source>
        <translation>Copier les titres des pistes sélectionnées, un par ligne</translation>
    </message>
    <message>
        <source>Re-numbering Track Numbers</source>
        <translation>Renumérotation des pistes</translation>
    </message>
    <message>
        <source>Starting from (please enter a number)</source>
        <translation>À partir de (veuillez saisir un nombre)</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridViewCommands</name>
    <message>
        <source>Group columns</source>
        <translation>Grouper par colonne</translation>
    </message>
    <message>
        <source>Group the tracks by one more column</source>
        <translation>Grouper les pistes selon une colonne de plus</translation>
    </message>
    <message>
        <source>Ungroup columns</source>
        <translation>Dégrouper les colonnes</translation>
    </message>
    <message>
        <source>Remove all grouping</source>
        <translation>Supprimer tous les groupes</translation>
    </message>
    <message>
        <source>Group expand lines</source>
        <translation>Déplier les groupes</translation>
    </message>
    <message>
        <source>Open all groups</source>
        <translation>Ouvrir tous les groupes</translation>
    </message>
    <message>
        <source>Groups contract lines</source>
        <translation>Replier les groupes</translation>
    </message>
    <message>
        <source>Close all groups</source>
        <translation>Fermer tous les groupes</translation>
    </message>
    <message>
        <source>Show/hide columns</source>
        <translation>Afficher/masquer des colonnes</translation>
    </message>
    <message>
        <source>Group next by a column</source>
        <translation>Grouper ensuite par une colonne</translation>
    </message>
</context>
<context>
    <name>quorlin::THelpFrame</name>
    <message>
        <source>We are sorry, this Web tutorial is under construction</source>
        <translation>Désolés, ce tutoriel est en préparation</translation>
    </message>
</context>
<context>
    <name>quorlin::THowToPrequFrame</name>
    <message>
        <source>1) Load data</source>
        <translation>1) Charger les données</translation>
    </message>
    <message>
        <source>Put a CD into the drive and click &quot;Load tracks&quot;. Tags that you saved for this CD come back.</source>
        <translation>Insérez un CD et cliquez sur « Charger les pistes ». Les tags enregistrés pour ce CD sont repris.</translation>
    </message>
    <message>
        <source>Video &quot;Ripping basics&quot;</source>
        <translation>Vidéo « Les bases de l&apos;extraction »</translation>
    </message>
    <message>
        <source>Click &quot;Scan music folders&quot;, or drop folders on this window. Each change that you make is written into the files at once; &quot;Undo&quot; takes back the last one.</source>
        <translation>Cliquez sur « Analyser des dossiers » ou déposez des dossiers sur cette fenêtre. Chaque modification est aussitôt écrite dans les fichiers ; « Annuler » revient sur la dernière.</translation>
    </message>
    <message>
        <source>Video: Computer audio basics</source>
        <translation>Vidéo : les bases de l&apos;audio numérique</translation>
    </message>
    <message>
        <source>2) Pick a &quot;Flavor&quot;: Classical, Jazz or...</source>
        <translation>2) Choisir un profil : classique, jazz ou...</translation>
    </message>
    <message>
        <source>The flavor decides which periods, genres and instruments are offered, and which reference data is used. Choose it in the File menu.</source>
        <translation>Le profil détermine les périodes, genres et instruments proposés, ainsi que les données de référence. Il se choisit dans le menu Fichier.</translation>
    </message>
    <message>
        <source>More on flavors</source>
        <translation>En savoir plus sur les profils</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;Flavors&quot;</source>
        <translation>Tutoriel vidéo sur les profils</translation>
    </message>
    <message>
        <source>3) Identify CD with the Internet (External data sources)</source>
        <translation>3) Identifier le CD par Internet (sources externes)</translation>
    </message>
    <message>
        <source>Select the tracks of one CD in their order, open a source&apos;s page and click &quot;Get data&quot;. Pick the album, then click &quot;Update tags&quot;.</source>
        <translation>Sélectionnez dans l&apos;ordre les pistes d&apos;un CD, ouvrez la page d&apos;une source et lancez la recherche. Choisissez l&apos;album, puis mettez les tags à jour.</translation>
    </message>
    <message>
        <source>How to select tracks on the grid</source>
        <translation>Comment sélectionner des pistes dans la grille</translation>
    </message>
    <message>
        <source>a) FreeDB</source>
        <translation>a) FreeDB</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;FreeDB&quot;</source>
        <translation>Tutoriel vidéo sur « FreeDB »</translation>
    </message>
    <message>
        <source>b) Amazon</source>
        <translation>b) Amazon</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;Amazon&quot;</source>
        <translation>Tutoriel vidéo sur « Amazon »</translation>
    </message>
    <message>
        <source>c) Clipboard</source>
        <translation>c) Presse-papiers</translation>
    </message>
    <message>
        <source>c) Files tagged beforehand with another ripper</source>
        <translation>c) Fichiers déjà tagués par un autre extracteur</translation>
    </message>
</context>
<context>
    <name>quorlin::THowToToolsFrame</name>
    <message>
        <source>Each tool works on the selected tracks.</source>
        <translation>Chaque outil agit sur les pistes sélectionnées.</translation>
    </message>
    <message>
        <source>How to select tracks on the grid</source>
        <translation>Comment sélectionner des pistes dans la grille</translation>
    </message>
    <message>
        <source>1) Text processing utility</source>
        <translation>1) Traitement de texte</translation>
    </message>
    <message>
        <source>Replace, remove or move text in many tracks at once, with a preview. Rules can be saved for later.</source>
        <translation>Remplace, supprime ou déplace du texte dans plusieurs pistes à la fois, avec un aperçu. Les règles peuvent être enregistrées.</translation>
    </message>
    <message>
        <source>Help on &quot;Text processing&quot;</source>
        <translation>Aide sur le traitement de texte</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;Text processing&quot;</source>
        <translation>Tutoriel vidéo sur le traitement de texte</translation>
    </message>
    <message>
        <source>2) Manual edit</source>
        <translation>2) Édition manuelle</translation>
    </message>
    <message>
        <source>Double-click a track to edit it. With several tracks selected, only the fields that you tick are changed.</source>
        <translation>Double-cliquez sur une piste pour la modifier. Si plusieurs pistes sont sélectionnées, seuls les champs cochés changent.</translation>
    </message>
    <message>
        <source>Help on &quot;Manual edit&quot;</source>
        <translation>Aide sur l&apos;édition manuelle</translation>
    </message>
    <message>
        <source>Video &quot;How to use previous data from the player or tagger&quot;</source>
        <translation>Vidéo « Réutiliser les données du lecteur ou de l&apos;éditeur »</translation>
    </message>
    <message>
        <source>3) Quorlin Clean</source>
        <translation>3) Quorlin Clean</translation>
    </message>
    <message>
        <source>Gives composers, performers and compositions one spelling throughout your collection. The icons in the grid show what was found.</source>
        <translation>Donne aux compositeurs, interprètes et compositions une même graphie dans toute la collection. Les icônes de la grille montrent ce qui a été trouvé.</translation>
    </message>
    <message>
        <source>Help on &quot;Quorlin Clean&quot; Part 1</source>
        <translation>Aide sur « Quorlin Clean », 1re partie</translation>
    </message>
    <message>
        <source>Help on &quot;Quorlin Clean compositions&quot; Part 2</source>
        <translation>Aide sur les compositions, 2e partie</translation>
    </message>
    <message>
        <source>Help on &quot;Quorlin Clean settings and parameters&quot;</source>
        <translation>Aide sur les réglages de « Quorlin Clean »</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;Quorlin Clean&quot;</source>
        <translation>Tutoriel vidéo sur « Quorlin Clean »</translation>
    </message>
    <message>
        <source>Video tutorial on &quot;Quorlin Clean&quot; for compositions</source>
        <translation>Tutoriel vidéo sur le nettoyage des compositions</translation>
    </message>
    <message>
        <source>4) Tools to build the &quot;Composition&quot; tag</source>
        <translation>4) Outils pour construire le tag « Composition »</translation>
    </message>
    <message>
        <source>Right-click the grid to copy the title, or its beginning, into the composition, and to add the composer or the performers to it.</source>
        <translation>Un clic droit sur la grille permet de copier le titre, ou son début, dans la composition, et d&apos;y ajouter le compositeur ou les interprètes.</translation>
    </message>
    <message>
        <source>Help on building &quot;Composition&quot;</source>
        <translation>Aide sur la construction de « Composition »</translation>
    </message>
    <message>
        <source>5) &quot;Proper&quot; capitalization</source>
        <translation>5) Majuscules initiales</translation>
    </message>
    <message>
        <source>Mends fields that were typed all in capitals, or without any.</source>
        <translation>Corrige les champs saisis tout en majuscules, ou sans aucune.</translation>
    </message>
</context>
<context>
    <name>quorlin::TKeptBytes</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is in use.</source>
        <translation>Le dossier « %1 » est déjà utilisé.</translation>
    </message>
</context>
<context>
    <name>quorlin::TRecordPanel</name>
    <message>
        <source>Tags of the current track</source>
        <translation>Tags de la piste courante</translation>
    </message>
    <message>
        <source>The tags of the current track are shown here.</source>
        <translation>Les tags de la piste courante s&apos;affichent ici.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagListFrame</name>
    <message>
        <source>A check list for the album that you are working on.</source>
        <translation>Un aide-mémoire pour l&apos;album en cours.</translation>
    </message>
    <message>
        <source>Reset list</source>
        <translation>Réinitialiser la liste</translation>
    </message>
    <message>
        <source>Fields to edit first (at the indiv. CD level)</source>
        <translation>Champs à remplir d&apos;abord (pour chaque CD)</translation>
    </message>
    <message>
        <source>Other styles</source>
        <translation>Autres styles</translation>
    </message>
    <message>
        <source>Web tutorial</source>
        <translation>Tutoriel en ligne</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Sources de données</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation>Outils avancés</translation>
    </message>
    <message>
        <source>Tagging a classical CD</source>
        <translation>Taguer un CD classique</translation>
    </message>
    <message>
        <source>No need</source>
        <translation>Inutile</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>The same on all tracks of the CD.</source>
        <translation>Identique pour toutes les pistes du CD.</translation>
    </message>
    <message>
        <source>Decides the order in which the tracks are played.</source>
        <translation>Détermine l&apos;ordre de lecture des pistes.</translation>
    </message>
    <message>
        <source>The number of tracks on the CD.</source>
        <translation>Le nombre de pistes du CD.</translation>
    </message>
    <message>
        <source>Keeps the discs of a box set in order.</source>
        <translation>Garde dans l&apos;ordre les disques d&apos;un coffret.</translation>
    </message>
    <message>
        <source>When the music was recorded.</source>
        <translation>La date de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>The record label.</source>
        <translation>Le label.</translation>
    </message>
    <message>
        <source>The cover, as a picture file or embedded in the tracks.</source>
        <translation>La pochette, en fichier image ou intégrée aux pistes.</translation>
    </message>
    <message>
        <source>Last name first. Quorlin Clean finds the full name and the period.</source>
        <translation>Le nom avant le prénom. Quorlin Clean trouve le nom complet et la période.</translation>
    </message>
    <message>
        <source>The whole work, the same on all its movements.</source>
        <translation>L&apos;œuvre entière, identique pour tous ses mouvements.</translation>
    </message>
    <message>
        <source>The movement or the piece.</source>
        <translation>Le mouvement ou la pièce.</translation>
    </message>
    <message>
        <source>Soloists, ensembles and conductor, one to a line.</source>
        <translation>Solistes, ensembles et chef, un par ligne.</translation>
    </message>
    <message>
        <source>The name that other players list the track under.</source>
        <translation>Le nom sous lequel les autres lecteurs classent la piste.</translation>
    </message>
    <message>
        <source>The form of the work: symphony, sonata, opera.</source>
        <translation>La forme de l&apos;œuvre : symphonie, sonate, opéra.</translation>
    </message>
    <message>
        <source>Baroque, Classical, Romantic and so on.</source>
        <translation>Baroque, classique, romantique, etc.</translation>
    </message>
    <message>
        <source>The leading instruments or voices.</source>
        <translation>Les instruments ou les voix principaux.</translation>
    </message>
    <message>
        <source>A series or a collection of your own.</source>
        <translation>Une série ou une collection personnelle.</translation>
    </message>
    <message>
        <source>The leader or the band.</source>
        <translation>Le leader ou le groupe.</translation>
    </message>
    <message>
        <source>The name of the tune.</source>
        <translation>Le nom du morceau.</translation>
    </message>
    <message>
        <source>The musicians, one to a line.</source>
        <translation>Les musiciens, un par ligne.</translation>
    </message>
    <message>
        <source>Who wrote the tune.</source>
        <translation>L&apos;auteur du morceau.</translation>
    </message>
    <message>
        <source>The broad kind of music.</source>
        <translation>Le genre de musique, au sens large.</translation>
    </message>
    <message>
        <source>Swing, Bebop, Fusion and so on.</source>
        <translation>Swing, be-bop, fusion, etc.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTaggingMainForm</name>
    <message>
        <source>Album sources and help</source>
        <translation>Sources d&apos;albums et aide</translation>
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
        <source>Open/Close splitters</source>
        <translation>Ouvrir/fermer les volets</translation>
    </message>
    <message>
        <source>Hide or show the panels beside the grid</source>
        <translation>Masquer ou afficher les volets autour de la grille</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all tracks</source>
        <translation>Sélectionner toutes les pistes</translation>
    </message>
    <message>
        <source>Prerequisites</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>Tools at your disposal</source>
        <translation>Outils disponibles</translation>
    </message>
    <message>
        <source>Metadata fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>How to</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Quorlin &amp;Clean</source>
        <translation>Quorlin &amp;Clean</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>How compositions and performers are written</source>
        <translation>La façon d&apos;écrire les compositions et les interprètes</translation>
    </message>
    <message>
        <source>Check Quorlin Clean update</source>
        <translation>Rechercher une mise à jour de Quorlin Clean</translation>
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
        <source>Standard tags</source>
        <translation>Tags standard</translation>
    </message>
    <message>
        <source>Tutorials (video online)</source>
        <translation>Tutoriels (vidéos en ligne)</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>About LAME</source>
        <translation>À propos de LAME</translation>
    </message>
</context>
<context>
    <name>quorlin::TTrackGridFrame</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Please select some tracks</source>
        <translation>Veuillez sélectionner des pistes</translation>
    </message>
    <message>
        <source>You selected a group header line</source>
        <translation>Vous avez sélectionné un en-tête de groupe</translation>
    </message>
    <message>
        <source>or the file has moved</source>
        <translation>ou le fichier a été déplacé</translation>
    </message>
    <message>
        <source>Reading Audio files metadata</source>
        <translation>Lecture des tags des fichiers audio</translation>
    </message>
</context>
<context>
    <name>quorlin::TTrackStore</name>
    <message>
        <source>The pictures that Undo needs are gone from &quot;%1&quot;.</source>
        <translation>Les images dont l&apos;annulation a besoin ont disparu de « %1 ».</translation>
    </message>
</context>
<context>
    <name>quorlin::TTrackTable</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size (Mb)</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Cover?</source>
        <translation>Pochette ?</translation>
    </message>
    <message>
        <source>Emb.?</source>
        <translation>Intégr. ?</translation>
    </message>
    <message>
        <source>Embedded cover graphic</source>
        <translation>Pochette intégrée</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Album cover width in pixel</source>
        <translation>Largeur de la pochette en pixels</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Album cover height in pixel</source>
        <translation>Hauteur de la pochette en pixels</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>No catalog</source>
        <translation>Pas de catalogue</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Trk. #</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>The tags of this file cannot be read. It is left as it is.</source>
        <translation>Les tags de ce fichier sont illisibles. Il est laissé tel quel.</translation>
    </message>
</context>
</TS>
