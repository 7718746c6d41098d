<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAllDataFrame</name>
    <message>
        <source>Explore directories</source>
        <translation>Ouvrir les dossiers</translation>
    </message>
    <message>
        <source>Invoke Quorlin Tagger</source>
        <translation>Ouvrir l&apos;éditeur de tags Quorlin</translation>
    </message>
    <message>
        <source>View file metadata</source>
        <translation>Voir les métadonnées des fichiers</translation>
    </message>
    <message>
        <source>Name, title or movement</source>
        <translation>Nom, titre ou mouvement</translation>
    </message>
    <message>
        <source>Period or style</source>
        <translation>Époque ou style</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Audio spec.</source>
        <translation>Caract. audio</translation>
    </message>
    <message>
        <source>There are %d directories</source>
        <translation>Il y a %d dossiers</translation>
    </message>
    <message>
        <source>to open with this criteria</source>
        <translation>à ouvrir avec ce critère</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>En êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Select the rows of this tab whose files you want, then choose again</source>
        <translation>Sélectionnez les lignes de cet onglet dont vous voulez les fichiers, puis choisissez à nouveau</translation>
    </message>
</context>
<context>
    <name>quorlin::TAppMode</name>
    <message>
        <source>Complete edition</source>
        <translation>Édition complète</translation>
    </message>
    <message>
        <source>Portable edition</source>
        <translation>Édition portable</translation>
    </message>
    <message>
        <source>Desktop edition</source>
        <translation>Édition de bureau</translation>
    </message>
</context>
<context>
    <name>quorlin::TChangePathForm</name>
    <message>
        <source>Changing Paths</source>
        <translation>Changement des chemins</translation>
    </message>
    <message>
        <source>Apply changes to the current connected library</source>
        <translation>Appliquer les changements à la bibliothèque connectée</translation>
    </message>
    <message>
        <source>Copy current connected library to another one, before changing the paths</source>
        <translation>Copier la bibliothèque connectée dans une autre avant de changer les chemins</translation>
    </message>
    <message>
        <source>Library location (path) and file name</source>
        <translation>Emplacement (chemin) et nom du fichier de la bibliothèque</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Click either the icon at the right-end of this field</source>
        <translation>Cliquez sur l&apos;icône au bout de ce champ</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Every stored folder that contains the search text gets the replacement in its place, for example /media/old-disk/Music by /media/new-disk/Music.</source>
        <translation>Dans chaque dossier enregistré, le texte cherché est remplacé par le nouveau, par exemple /media/ancien-disque/Musique par /media/nouveau-disque/Musique.</translation>
    </message>
    <message>
        <source>Search name cannot be blank</source>
        <translation>Le texte cherché ne peut pas être vide</translation>
    </message>
    <message>
        <source>Target name cannot be blank</source>
        <translation>Le texte de remplacement ne peut pas être vide</translation>
    </message>
    <message>
        <source>Indicate a path for the library</source>
        <translation>Indiquez un chemin pour la bibliothèque</translation>
    </message>
</context>
<context>
    <name>quorlin::TCleanReconciliator</name>
    <message>
        <source>No Connection</source>
        <translation>Pas de connexion</translation>
    </message>
</context>
<context>
    <name>quorlin::TErrorGrid</name>
    <message>
        <source>Error type</source>
        <translation>Type d&apos;erreur</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Error value</source>
        <translation>Valeur en erreur</translation>
    </message>
    <message>
        <source>Fixing problems...</source>
        <translation>Corriger les problèmes...</translation>
    </message>
    <message>
        <source>The problems that a scan finds, such as unreadable or duplicate files, are listed here.</source>
        <translation>Les problèmes trouvés par une analyse, comme les fichiers illisibles ou en double, s&apos;affichent ici.</translation>
    </message>
</context>
<context>
    <name>quorlin::TErrorRows</name>
    <message>
        <source>File duplicated</source>
        <translation>Fichier présent</translation>
    </message>
    <message>
        <source>times in this library</source>
        <translation>fois dans cette bibliothèque</translation>
    </message>
</context>
<context>
    <name>quorlin::TFavoritesFrame</name>
    <message>
        <source>Favorite libraries</source>
        <translation>Bibliothèques favorites</translation>
    </message>
    <message>
        <source>Double-click a library to connect to it</source>
        <translation>Double-cliquez sur une bibliothèque pour vous y connecter</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>is already registered</source>
        <translation>est déjà enregistrée</translation>
    </message>
    <message>
        <source>Removing from favorites</source>
        <translation>Retrait des favorites</translation>
    </message>
    <message>
        <source>Create this library with &quot;Create a new library&quot; on the Music tab, or remove it from the favorites.</source>
        <translation>Créez cette bibliothèque avec « Créer une bibliothèque » dans l&apos;onglet Musique, ou retirez-la des favoris.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFoldersTreeForm</name>
    <message>
        <source>Recover metadata from library</source>
        <translation>Restaurer les tags depuis la bibliothèque</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Ticked files receive the tags that the library holds for them. Files that are missing on disk are shown with a red sign.</source>
        <translation>Les fichiers cochés reçoivent les tags que la bibliothèque tient pour eux. Les fichiers absents du disque portent un signe rouge.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Show the previous analysis</source>
        <translation>Afficher l&apos;analyse précédente</translation>
    </message>
    <message>
        <source>No previous analysis was found!</source>
        <translation>Aucune analyse précédente n&apos;a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>The analysis could not be kept in %1</source>
        <translation>L&apos;analyse n&apos;a pas pu être conservée dans %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TFoldersTreeFrame</name>
    <message>
        <source>Newer on disk than in the library</source>
        <translation>Plus récent sur le disque que dans la bibliothèque</translation>
    </message>
</context>
<context>
    <name>quorlin::TLibManDialogs</name>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>quorlin::TLoopInteruptionFrame</name>
    <message>
        <source>Click to cancel a process</source>
        <translation>Cliquez pour annuler un traitement</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Panneau d&apos;état</translation>
    </message>
    <message>
        <source>No process pending</source>
        <translation>Aucun traitement en cours</translation>
    </message>
</context>
<context>
    <name>quorlin::TMainLibMgrForm</name>
    <message>
        <source>Scanning files</source>
        <translation>Analyse des fichiers</translation>
    </message>
    <message>
        <source>is going to import folders</source>
        <translation>va importer des dossiers</translation>
    </message>
    <message>
        <source>is going to remove folders from its records.</source>
        <translation>va retirer des dossiers de ses enregistrements.</translation>
    </message>
    <message>
        <source>We are NOT deleting audio files</source>
        <translation>Nous ne supprimons AUCUN fichier audio</translation>
    </message>
    <message>
        <source>This library</source>
        <translation>Cette bibliothèque</translation>
    </message>
    <message>
        <source>is going to be built from scratch</source>
        <translation>va être reconstruite à partir de zéro</translation>
    </message>
    <message>
        <source>If you just want to add folders to it, click: Add some folders</source>
        <translation>Pour seulement y ajouter des dossiers, cliquez sur&#xa0;: Ajouter des dossiers</translation>
    </message>
    <message>
        <source>If you want to update folders, click: Refresh folders</source>
        <translation>Pour mettre des dossiers à jour, cliquez sur&#xa0;: Actualiser des dossiers</translation>
    </message>
    <message>
        <source>Scanning Disc</source>
        <translation>Analyse du disque</translation>
    </message>
    <message>
        <source>Do you want to play the current library?</source>
        <translation>Voulez-vous écouter la bibliothèque en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Scanning audio files</source>
        <translation>Analyse des fichiers audio</translation>
    </message>
    <message>
        <source>Audio files and library are synchronized</source>
        <translation>Les fichiers audio et la bibliothèque sont synchronisés</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>You have to be connected to a library to cross index it.</source>
        <translation>Vous devez être connecté à une bibliothèque pour la réindexer.</translation>
    </message>
    <message>
        <source>Please select a library</source>
        <translation>Choisissez une bibliothèque</translation>
    </message>
    <message>
        <source>The library could not be cross indexed</source>
        <translation>La bibliothèque n&apos;a pas pu être réindexée</translation>
    </message>
    <message>
        <source>Do you want to compact the library?</source>
        <translation>Voulez-vous compacter la bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Check for missing metadata on fields</source>
        <translation>Chercher les métadonnées manquantes dans les champs</translation>
    </message>
    <message>
        <source>No duplicate files</source>
        <translation>Aucun fichier en double</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Duplicate files</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>No errors</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Refreshing the path of your albums graphic covers</source>
        <translation>Les chemins des pochettes de vos albums vont être actualisés</translation>
    </message>
    <message>
        <source>Some covers could not be updated</source>
        <translation>Certaines pochettes n&apos;ont pas pu être actualisées</translation>
    </message>
    <message>
        <source>Embedding your albums graphic covers inside the audio files</source>
        <translation>Les pochettes de vos albums vont être intégrées dans les fichiers audio</translation>
    </message>
    <message>
        <source>It might take a few minutes depending of the size of your library</source>
        <translation>Cela peut prendre quelques minutes selon la taille de votre bibliothèque</translation>
    </message>
    <message>
        <source>because some audio files might have to be re-written</source>
        <translation>car certains fichiers audio devront peut-être être réécrits</translation>
    </message>
    <message>
        <source>Prepare to embed covers</source>
        <translation>Préparation de l&apos;intégration des pochettes</translation>
    </message>
    <message>
        <source>Some covers could not be embedded</source>
        <translation>Certaines pochettes n&apos;ont pas pu être intégrées</translation>
    </message>
    <message>
        <source>Embedding covers</source>
        <translation>Intégration des pochettes</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Some problems or procedure cancelled</source>
        <translation>Des problèmes sont survenus, ou le traitement a été annulé</translation>
    </message>
    <message>
        <source>No mismatch found between Quorlin Clean and your library</source>
        <translation>Aucune différence entre Quorlin Clean et votre bibliothèque</translation>
    </message>
    <message>
        <source>No library selected</source>
        <translation>Aucune bibliothèque choisie</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>No library created</source>
        <translation>Aucune bibliothèque créée</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>The library could not be created:</source>
        <translation>La bibliothèque n&apos;a pas pu être créée&#xa0;:</translation>
    </message>
    <message>
        <source>library created</source>
        <translation>bibliothèque créée</translation>
    </message>
    <message>
        <source>Do you want to connect to</source>
        <translation>Voulez-vous vous connecter à</translation>
    </message>
    <message>
        <source>Create a new library</source>
        <translation>Créer une bibliothèque</translation>
    </message>
    <message>
        <source>Library created successfully</source>
        <translation>Bibliothèque créée</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>In folder</source>
        <translation>Dans le dossier</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>in this library, click</source>
        <translation>dans cette bibliothèque, cliquez sur</translation>
    </message>
    <message>
        <source>Otherwise, click</source>
        <translation>Sinon, cliquez sur</translation>
    </message>
    <message>
        <source>You are connected to the default library: QUORLINDEFAULT.FDB</source>
        <translation>Vous êtes connecté à la bibliothèque par défaut&#xa0;: QUORLINDEFAULT.FDB</translation>
    </message>
    <message>
        <source>Given that Quorlin is a multi-library system,</source>
        <translation>Quorlin sait tenir plusieurs bibliothèques&#xa0;:</translation>
    </message>
    <message>
        <source>you should create your own set of libraries depending on the major styles of music,</source>
        <translation>créez vos propres bibliothèques selon les grands styles de musique,</translation>
    </message>
    <message>
        <source> such as </source>
        <translation> tels que </translation>
    </message>
    <message>
        <source>Classical, Jazz, Rock, World, Pop</source>
        <translation>Classique, Jazz, Rock, Musiques du monde, Pop</translation>
    </message>
    <message>
        <source> etc...</source>
        <translation> etc.</translation>
    </message>
    <message>
        <source>Do you want to create a new library?</source>
        <translation>Voulez-vous créer une nouvelle bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Compactage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Library compacting: completed!</source>
        <translation>Compactage de la bibliothèque terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Could not restore the library</source>
        <translation>Impossible de restaurer la bibliothèque</translation>
    </message>
    <message>
        <source>You have to be connected to a library to compact it</source>
        <translation>Vous devez être connecté à une bibliothèque pour la compacter</translation>
    </message>
    <message>
        <source>is going to be cleared (emptied)</source>
        <translation>va être vidée</translation>
    </message>
    <message>
        <source>We are NOT deleting your audio files</source>
        <translation>Nous ne supprimons AUCUN de vos fichiers audio</translation>
    </message>
    <message>
        <source>You will have to re-scan some folders to populate this library</source>
        <translation>Vous devrez analyser de nouveau des dossiers pour remplir cette bibliothèque</translation>
    </message>
    <message>
        <source>The library could not be emptied</source>
        <translation>La bibliothèque n&apos;a pas pu être vidée</translation>
    </message>
    <message>
        <source>Your choice of columns,flavor and spacing</source>
        <translation>Votre choix de colonnes, de profil et d&apos;espacement</translation>
    </message>
    <message>
        <source>for this library will be cleared</source>
        <translation>pour cette bibliothèque va être effacé</translation>
    </message>
    <message>
        <source>is the connected library itself. Choose another file to copy it to.</source>
        <translation>est la bibliothèque connectée elle-même. Choisissez un autre fichier où la copier.</translation>
    </message>
    <message>
        <source>Cannot copy file from
%1
to
%2</source>
        <translation>Impossible de copier le fichier
%1
vers
%2</translation>
    </message>
    <message>
        <source>Path from</source>
        <translation>Chemin de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Transforming library paths</source>
        <translation>Transformation des chemins de la bibliothèque</translation>
    </message>
    <message>
        <source>The paths could not be changed</source>
        <translation>Les chemins n&apos;ont pas pu être changés</translation>
    </message>
    <message>
        <source>Export library to text file</source>
        <translation>Exporter la bibliothèque dans un fichier texte</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>We are going to write the tags stored the library database</source>
        <translation>Les tags enregistrés dans la bibliothèque vont être écrits dans les fichiers</translation>
    </message>
    <message>
        <source>Scanning disc for missing or more recent audio files?</source>
        <translation>Chercher sur le disque les fichiers audio manquants ou plus récents&#xa0;?</translation>
    </message>
    <message>
        <source>Click &lt;No&gt; to use previous analysis.</source>
        <translation>Cliquez sur &lt;Non&gt; pour reprendre l&apos;analyse précédente.</translation>
    </message>
    <message>
        <source>No previous analysis was found!</source>
        <translation>Aucune analyse précédente n&apos;a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>You must scan the disc if you want to proceed </source>
        <translation>Vous devez analyser le disque pour continuer</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <source>Some files could not be written</source>
        <translation>Certains fichiers n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>You should check the library against the file system</source>
        <translation>Vous devriez vérifier la bibliothèque avec le système de fichiers</translation>
    </message>
    <message>
        <source>Do you want to proceed?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You have changed the tag mapping of some fields</source>
        <translation>Vous avez changé la correspondance des tags de certains champs</translation>
    </message>
    <message>
        <source>You will have to reconstitute the library and scan its music folders</source>
        <translation>Vous devrez reconstituer la bibliothèque et analyser ses dossiers de musique</translation>
    </message>
    <message>
        <source>Do you want to do it now?</source>
        <translation>Voulez-vous le faire maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Quorlin Portable was installed properly</source>
        <translation>Quorlin Portable a été installé</translation>
    </message>
    <message>
        <source>Quorlin Portable was not installed properly</source>
        <translation>Quorlin Portable n&apos;a pas pu être installé complètement</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot populate this library</source>
        <translation>Impossible de remplir cette bibliothèque</translation>
    </message>
    <message>
        <source>Setting the library to portable</source>
        <translation>Passage de la bibliothèque en portable</translation>
    </message>
    <message>
        <source>Updating covers to portable</source>
        <translation>Passage des pochettes en portable</translation>
    </message>
    <message>
        <source>Compacting library</source>
        <translation>Compactage de la bibliothèque</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Connect to a different library</source>
        <translation>Ouvrir une autre bibliothèque</translation>
    </message>
    <message>
        <source>Play library</source>
        <translation>Écouter la bibliothèque</translation>
    </message>
    <message>
        <source>Populate from scratch</source>
        <translation>Remplir à partir de zéro</translation>
    </message>
    <message>
        <source>Add some folders</source>
        <translation>Ajouter des dossiers</translation>
    </message>
    <message>
        <source>Refresh folders</source>
        <translation>Actualiser des dossiers</translation>
    </message>
    <message>
        <source>Remove folders</source>
        <translation>Retirer des dossiers</translation>
    </message>
    <message>
        <source>Synchronize the library against the file system</source>
        <translation>Synchroniser la bibliothèque avec les fichiers</translation>
    </message>
    <message>
        <source>Install portable edition</source>
        <translation>Installer l&apos;édition portable</translation>
    </message>
    <message>
        <source>Create a library</source>
        <translation>Créer une bibliothèque</translation>
    </message>
    <message>
        <source>Update covers</source>
        <translation>Mettre à jour les pochettes</translation>
    </message>
    <message>
        <source>Add a library to favorites</source>
        <translation>Ajouter une bibliothèque aux favoris</translation>
    </message>
    <message>
        <source>Remove a library from favorites</source>
        <translation>Retirer une bibliothèque des favorites</translation>
    </message>
    <message>
        <source>Quorlin Tagger</source>
        <translation>Quorlin Tagger</translation>
    </message>
    <message>
        <source>Click here to invoke the Quorlin Tagger for all files selected below</source>
        <translation>Cliquez ici pour ouvrir l&apos;éditeur de tags Quorlin avec tous les fichiers sélectionnés ci-dessous</translation>
    </message>
    <message>
        <source>Remove duplicate entries</source>
        <translation>Supprimer les entrées en double</translation>
    </message>
    <message>
        <source>Empty library</source>
        <translation>Vider la bibliothèque</translation>
    </message>
    <message>
        <source>Compact library</source>
        <translation>Compacter la bibliothèque</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Label custom tags</source>
        <translation>Nommer les tags personnalisés</translation>
    </message>
    <message>
        <source>Scan for empty tags</source>
        <translation>Rechercher les tags vides</translation>
    </message>
    <message>
        <source>Standard tags mapping</source>
        <translation>Correspondance des tags standard</translation>
    </message>
    <message>
        <source>Embed album covers</source>
        <translation>Intégrer les pochettes</translation>
    </message>
    <message>
        <source>View data</source>
        <translation>Voir les données</translation>
    </message>
    <message>
        <source>Check duplicate files</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Cross index library</source>
        <translation>Réindexer la bibliothèque</translation>
    </message>
    <message>
        <source>Clear screen settings</source>
        <translation>Effacer les réglages d&apos;écran</translation>
    </message>
    <message>
        <source>Change Path</source>
        <translation>Changer le chemin</translation>
    </message>
    <message>
        <source>Change the folders stored in the library, for music that moved or a drive mounted elsewhere</source>
        <translation>Changer les dossiers enregistrés dans la bibliothèque, pour une musique déplacée ou un disque monté ailleurs</translation>
    </message>
    <message>
        <source>Write library metadata to text file</source>
        <translation>Exporter les métadonnées en texte</translation>
    </message>
    <message>
        <source>Albums only</source>
        <translation>Albums seulement</translation>
    </message>
    <message>
        <source>Recover metadata from library</source>
        <translation>Restaurer les tags depuis la bibliothèque</translation>
    </message>
    <message>
        <source>Write library metadata back to the audio files </source>
        <translation>Réécrire dans les fichiers audio les métadonnées de la bibliothèque</translation>
    </message>
    <message>
        <source>Match composers</source>
        <translation>Vérifier les compositeurs</translation>
    </message>
    <message>
        <source>Match album artists</source>
        <translation>Vérifier les artistes de l&apos;album</translation>
    </message>
    <message>
        <source>Change music path root </source>
        <translation>Changer la racine de la musique</translation>
    </message>
    <message>
        <source>Explore directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Library version</source>
        <translation>Version de la bibliothèque</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Toutes les pistes</translation>
    </message>
    <message>
        <source>Tutorials (videos online)</source>
        <translation>Tutoriels (vidéos en ligne)</translation>
    </message>
    <message>
        <source>Computer audio basics</source>
        <translation>Les bases de l&apos;audio sur ordinateur</translation>
    </message>
    <message>
        <source>How to start</source>
        <translation>Pour commencer</translation>
    </message>
    <message>
        <source>The Portable Edition</source>
        <translation>L&apos;édition portable</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Install and libraries</source>
        <translation>Installation et bibliothèques</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Display empty tags as (Unassigned) in the player</source>
        <translation>Afficher les tags vides comme (Non attribué) dans le lecteur</translation>
    </message>
    <message>
        <source>Scan directories</source>
        <translation>Analyse des dossiers</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Album graphics</source>
        <translation>Pochettes des albums</translation>
    </message>
    <message>
        <source>CD Covers</source>
        <translation>Pochettes</translation>
    </message>
    <message>
        <source>Flavor</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Album Artists format</source>
        <translation>Format des interprètes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Backup/Recovery</source>
        <translation>Sauvegarde et récupération</translation>
    </message>
    <message>
        <source>Quorlin Clean</source>
        <translation>Quorlin Clean</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>New user or in a hurry</source>
        <translation>Nouvel utilisateur ou pressé</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>Status of operations</source>
        <translation>État des opérations</translation>
    </message>
    <message>
        <source>Browse library data</source>
        <translation>Parcourir la bibliothèque</translation>
    </message>
    <message>
        <source>Open Explorer</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Will open the folder of the file in the selected record below</source>
        <translation>Ouvre le dossier du fichier de la ligne sélectionnée ci-dessous</translation>
    </message>
    <message>
        <source>Save error log in a text file</source>
        <translation>Enregistrer le journal des erreurs dans un fichier texte</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>View audio file metadata in the selected record below</source>
        <translation>Voir les métadonnées du fichier audio de la ligne sélectionnée ci-dessous</translation>
    </message>
    <message>
        <source>Fixing problems...</source>
        <translation>Corriger les problèmes...</translation>
    </message>
    <message>
        <source>Connect to a library, then choose &quot;View data&quot; to browse its categories.</source>
        <translation>Connectez-vous à une bibliothèque, puis choisissez « Voir les données » pour parcourir ses catégories.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>connectée</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>The favorite libraries could not be saved</source>
        <translation>Les bibliothèques favorites n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>Audio files not supported</source>
        <translation>Les fichiers audio ne sont pas acceptés ici&#xa0;: déposez des dossiers</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Commencé</translation>
    </message>
    <message>
        <source>Some problems were found</source>
        <translation>Des problèmes ont été trouvés</translation>
    </message>
    <message>
        <source>Please look at the Error log</source>
        <translation>Consultez le journal des erreurs</translation>
    </message>
    <message>
        <source>You have to be connected to a library to proceed</source>
        <translation>Vous devez être connecté à une bibliothèque pour continuer</translation>
    </message>
    <message>
        <source>Please select and connect to a library</source>
        <translation>Choisissez une bibliothèque et connectez-vous-y</translation>
    </message>
    <message>
        <source>Quorlin Library Manager</source>
        <translation>Quorlin Library Manager</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Library display name</source>
        <translation>Nom d&apos;affichage de la bibliothèque</translation>
    </message>
    <message>
        <source>If you want to import your music</source>
        <translation>Pour importer votre musique</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>quorlin::TNameFileForm</name>
    <message>
        <source>Add to favorites a library</source>
        <translation>Ajouter une bibliothèque aux favorites</translation>
    </message>
    <message>
        <source>Library location (path) and file name</source>
        <translation>Emplacement (chemin) et nom du fichier de la bibliothèque</translation>
    </message>
    <message>
        <source>Library display name (descriptive alias)</source>
        <translation>Nom d&apos;affichage de la bibliothèque (alias descriptif)</translation>
    </message>
    <message>
        <source>Clone tag mappings from another library</source>
        <translation>Reprendre les tags personnalisés d&apos;une autre bibliothèque</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Click on button &lt;%1&gt; above</source>
        <translation>Cliquez sur le bouton &lt;%1&gt; ci-dessus</translation>
    </message>
    <message>
        <source>No libraries with custom tags setup</source>
        <translation>Aucune bibliothèque n&apos;a de tags personnalisés</translation>
    </message>
    <message>
        <source>Library name cannot be blank</source>
        <translation>Le nom de la bibliothèque ne peut pas être vide</translation>
    </message>
    <message>
        <source>Enter a path for the library</source>
        <translation>Indiquez un chemin pour la bibliothèque</translation>
    </message>
    <message>
        <source>Not chosen yet: click the button above</source>
        <translation>Pas encore choisi&#xa0;: cliquez sur le bouton ci-dessus</translation>
    </message>
    <message>
        <source>None: the new library starts with the standard custom tags</source>
        <translation>Aucune&#xa0;: la nouvelle bibliothèque part des tags personnalisés standard</translation>
    </message>
</context>
<context>
    <name>quorlin::TOperationLogGrid</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Status of operations</source>
        <translation>État des opérations</translation>
    </message>
    <message>
        <source>The steps of each operation are listed here.

Connect to a library, or create one, then fill it with &quot;Populate from scratch&quot; on the Music tab.</source>
        <translation>Les étapes de chaque traitement s&apos;affichent ici.

Connectez-vous à une bibliothèque, ou créez-en une, puis remplissez-la avec « Remplir à partir de zéro » dans l&apos;onglet Musique.</translation>
    </message>
</context>
<context>
    <name>quorlin::TPickLangForm</name>
    <message>
        <source>Select a language</source>
        <translation>Choisissez une langue</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanReconciliatorForm</name>
    <message>
        <source>Look at the list?</source>
        <translation>Voir la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Invoke the Quorlin Tagger to edit these values?</source>
        <translation>Ouvrir l&apos;éditeur de tags Quorlin pour corriger ces valeurs&#xa0;?</translation>
    </message>
    <message>
        <source>Quorlin Clean cannot recognize %d %s </source>
        <translation>Quorlin Clean ne reconnaît pas %d %s</translation>
    </message>
</context>
<context>
    <name>quorlin::TSelectDriveForm</name>
    <message>
        <source>Select a drive</source>
        <translation>Choisissez un disque</translation>
    </message>
    <message>
        <source>No removable drive is mounted. Plug one in, then try again.</source>
        <translation>Aucun disque amovible n&apos;est monté. Branchez-en un, puis recommencez.</translation>
    </message>
    <message>
        <source>Removable drive</source>
        <translation>Disque amovible</translation>
    </message>
</context>
<context>
    <name>quorlin::TSelectDriveQuorlinLibForm</name>
    <message>
        <source>Select a drive and a library name</source>
        <translation>Choisissez un disque et un nom de bibliothèque</translation>
    </message>
    <message>
        <source>Enter Library Name</source>
        <translation>Nom de la bibliothèque</translation>
    </message>
    <message>
        <source>Library name</source>
        <translation>Nom de la bibliothèque</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
</context>
<context>
    <name>quorlin::TWizDevexHtmlForm</name>
    <message>
        <source>Do not show at startup</source>
        <translation>Ne pas afficher au démarrage</translation>
    </message>
</context>
<context>
    <name>quorlin::TWizardData</name>
    <message>
        <source>Cannot connect </source>
        <translation>Connexion impossible à </translation>
    </message>
</context>
<context>
    <name>quorlin::TYesNoCancelRadioForm</name>
    <message>
        <source>Updating Library</source>
        <translation>Mise à jour de la bibliothèque</translation>
    </message>
    <message>
        <source>Incremental update of the library</source>
        <translation>Mise à jour incrémentale de la bibliothèque</translation>
    </message>
    <message>
        <source>Full indexing and compacting of the library</source>
        <translation>Indexation complète et compactage de la bibliothèque</translation>
    </message>
    <message>
        <source>Copy to clipboard?</source>
        <translation>Copier dans le presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>Incremental update of the library:</source>
        <translation>Mise à jour incrémentale de la bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Much faster for a small amount of CDs (less than 15).</source>
        <translation>Bien plus rapide pour peu de CD (moins de 15).</translation>
    </message>
    <message>
        <source>Full indexing and compacting of the library:</source>
        <translation>Indexation complète et compactage de la bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>For a large number of tracks it becomes faster than the previous method.</source>
        <translation>Pour un grand nombre de pistes, elle devient plus rapide que la précédente.</translation>
    </message>
    <message>
        <source>And also performs a good &quot;housekeeping&quot; of the database.</source>
        <translation>Et fait aussi un bon « ménage » de la base de données.</translation>
    </message>
    <message>
        <source>Do you want to proceed?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
</TS>
