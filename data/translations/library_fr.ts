<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAppUpgrader</name>
    <message>
        <source>Set version in table REVISIONS</source>
        <translation>Enregistrement de la version dans la table REVISIONS</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Mise à jour des tags de %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TCrossIndexer</name>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Query Update</source>
        <translation>Requête de mise à jour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Insert table</source>
        <translation>Remplissage de la table</translation>
    </message>
    <message>
        <source>Query Insert</source>
        <translation>Requête d&apos;insertion</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexation</translation>
    </message>
</context>
<context>
    <name>quorlin::TDBObjectRoot</name>
    <message>
        <source>Cannot Connect to </source>
        <translation>Connexion impossible à </translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>The last time that the library %1 was opened, the program ended while opening it: the library may be damaged.

Open it anyway? Otherwise choose another library, restore a backup of this one (.FBK), or build it again from your music files.</source>
        <translation>La dernière fois que la bibliothèque %1 a été ouverte, le programme s’est arrêté pendant son ouverture : la bibliothèque est peut-être endommagée.

L’ouvrir quand même ? Sinon, choisissez une autre bibliothèque, restaurez une sauvegarde de celle-ci (.FBK) ou reconstruisez-la à partir de vos fichiers de musique.</translation>
    </message>
    <message>
        <source>The library %1 cannot be read; it is damaged:

%2

Restore a backup of it (.FBK), or build it again from your music files.</source>
        <translation>La bibliothèque %1 ne peut pas être lue ; elle est endommagée :

%2

Restaurez-en une sauvegarde (.FBK) ou reconstruisez-la à partir de vos fichiers de musique.</translation>
    </message>
</context>
<context>
    <name>quorlin::TDBTitles</name>
    <message>
        <source>(Remove) %1</source>
        <translation>(Retrait) %1</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>Type audio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>The path is too long for the library, so the file was left out</source>
        <translation>Le chemin est trop long pour la bibliothèque : le fichier a été ignoré</translation>
    </message>
    <message>
        <source>The file could not be added to the library</source>
        <translation>Le fichier n&apos;a pas pu être ajouté à la bibliothèque</translation>
    </message>
    <message>
        <source>Field %1 truncation (length %2 of max. allowed %3)</source>
        <translation>Champ %1 tronqué (longueur %2 pour un maximum de %3)</translation>
    </message>
</context>
<context>
    <name>quorlin::TDM</name>
    <message>
        <source>Disconnect %1</source>
        <translation>Déconnexion de %1</translation>
    </message>
    <message>
        <source>Cannot Rename %1 to %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>Renommage de %1 en %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2</source>
        <translation>Impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <source>Copy data for %1: Begin %2</source>
        <translation>Copie des données de %1 : début %2</translation>
    </message>
    <message>
        <source>Copy data for %1: End %2</source>
        <translation>Copie des données de %1 : fin %2</translation>
    </message>
    <message>
        <source>The library %1, which was open the last time, is not there: its drive may be disconnected, or it was moved or deleted.

Connect its drive, or open the library where it is now.</source>
        <translation>La bibliothèque %1, ouverte la dernière fois, est introuvable : son disque est peut-être déconnecté, ou elle a été déplacée ou supprimée.

Connectez son disque, ou ouvrez la bibliothèque là où elle se trouve maintenant.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFTSLite</name>
    <message>
        <source>The library could not be opened a second time to index its titles</source>
        <translation>La bibliothèque n’a pas pu être ouverte une seconde fois pour indexer ses titres</translation>
    </message>
</context>
<context>
    <name>quorlin::TInstrumentsDBTreeForm</name>
    <message>
        <source>Double-click an instrument, or tick several.</source>
        <translation>Double-cliquez sur un instrument, ou cochez-en plusieurs.</translation>
    </message>
</context>
<context>
    <name>quorlin::TLibCoreManager</name>
    <message>
        <source>Importing other tables</source>
        <translation>Import des autres tables</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Panneau d&apos;état</translation>
    </message>
    <message>
        <source>No process pending</source>
        <translation>Aucune opération en cours</translation>
    </message>
    <message>
        <source>Compacting library</source>
        <translation>Compactage de la bibliothèque</translation>
    </message>
    <message>
        <source>The library cannot be compacted while another program has it open</source>
        <translation>La bibliothèque ne peut pas être compactée tant qu&apos;un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>Could not restore the library</source>
        <translation>Impossible de restaurer la bibliothèque</translation>
    </message>
    <message>
        <source>Library compacting: completed!</source>
        <translation>Compactage de la bibliothèque : terminé !</translation>
    </message>
    <message>
        <source>Check for missing metadata on fields</source>
        <translation>Recherche des métadonnées manquantes dans les champs</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Scanning audio files</source>
        <translation>Analyse des fichiers audio</translation>
    </message>
    <message>
        <source>One of the music root folder
%1
Does not exist (network down, disconnected drive?)
We cannot proceed</source>
        <translation>L&apos;un des dossiers racines de la musique
%1
n&apos;existe pas (réseau coupé, disque débranché ?)
Impossible de continuer</translation>
    </message>
    <message>
        <source>Scanning library</source>
        <translation>Analyse de la bibliothèque</translation>
    </message>
    <message>
        <source>Scanning Disc</source>
        <translation>Analyse du disque</translation>
    </message>
    <message>
        <source>Removing non existing files from library</source>
        <translation>Retrait de la bibliothèque des fichiers disparus</translation>
    </message>
    <message>
        <source>Identifying folders to refresh/add to library</source>
        <translation>Recherche des dossiers à actualiser ou à ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Removed from library</source>
        <translation>Retiré de la bibliothèque</translation>
    </message>
    <message>
        <source>Folder to refresh in library</source>
        <translation>Dossier à actualiser dans la bibliothèque</translation>
    </message>
    <message>
        <source>Folder to add to library</source>
        <translation>Dossier à ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>Folder refreshed in library</source>
        <translation>Dossier actualisé dans la bibliothèque</translation>
    </message>
    <message>
        <source>Folder added to library</source>
        <translation>Dossier ajouté à la bibliothèque</translation>
    </message>
    <message>
        <source>The name of this file cannot be read</source>
        <translation>Le nom de ce fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Another program is filling the library just now. Update the library again once it is done.</source>
        <translation>Un autre programme est en train de remplir la bibliothèque. Mettez de nouveau la bibliothèque à jour une fois qu&apos;il a fini.</translation>
    </message>
</context>
<context>
    <name>quorlin::TLibManager</name>
    <message>
        <source>Scanning interrupted
The library is useless</source>
        <translation>Analyse interrompue
La bibliothèque est inutilisable</translation>
    </message>
    <message>
        <source>Some files could not be added to the library</source>
        <translation>Certains fichiers n&apos;ont pas pu être ajoutés à la bibliothèque</translation>
    </message>
    <message>
        <source>Importing Titles</source>
        <translation>Import des titres</translation>
    </message>
    <message>
        <source>Reading files</source>
        <translation>Lecture des fichiers</translation>
    </message>
    <message>
        <source>Cannot connect to library</source>
        <translation>Connexion à la bibliothèque impossible</translation>
    </message>
    <message>
        <source>Updating album covers</source>
        <translation>Mise à jour des pochettes</translation>
    </message>
    <message>
        <source>Embedding album covers</source>
        <translation>Intégration des pochettes</translation>
    </message>
    <message>
        <source>Exporting library to</source>
        <translation>Export de la bibliothèque vers</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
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
</context>
<context>
    <name>quorlin::TLibRefresh</name>
    <message>
        <source>%1 has duplicate entries</source>
        <translation>%1 figure plusieurs fois dans la bibliothèque</translation>
    </message>
    <message>
        <source>The library could not be updated</source>
        <translation>La bibliothèque n&apos;a pas pu être mise à jour</translation>
    </message>
</context>
<context>
    <name>quorlin::TLibraryDialogs</name>
    <message>
        <source>Quorlin libraries</source>
        <translation>Bibliothèques Quorlin</translation>
    </message>
    <message>
        <source>Exists, do you want to overwrite it?</source>
        <translation>existe, voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>is used by another program, I cannot overwrite it</source>
        <translation>est utilisé par un autre programme et ne peut pas être écrasé</translation>
    </message>
    <message>
        <source>Select a Quorlin library</source>
        <translation>Choisir une bibliothèque Quorlin</translation>
    </message>
    <message>
        <source>Create a Quorlin library</source>
        <translation>Créer une bibliothèque Quorlin</translation>
    </message>
    <message>
        <source>The library could not be created:</source>
        <translation>La bibliothèque n&apos;a pas pu être créée :</translation>
    </message>
</context>
<context>
    <name>quorlin::TTreePickForm</name>
    <message>
        <source>This list is empty in the current flavor.</source>
        <translation>Cette liste est vide dans le profil actuel.</translation>
    </message>
</context>
<context>
    <name>quorlin::Tfavorites</name>
    <message>
        <source>Quorlin Library</source>
        <translation>Bibliothèque Quorlin</translation>
    </message>
</context>
</TS>
