<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAboutLameForm</name>
    <message>
        <source>LAME Mp3 Encoder</source>
        <translation>Encodeur MP3 LAME</translation>
    </message>
    <message>
        <source>Quorlin Suite
uses LAME Encoder, which is not installed</source>
        <translation>La suite Quorlin
utilise l&apos;encodeur LAME, qui n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Quorlin Suite
uses LAME Encoder ver %1</source>
        <translation>La suite Quorlin
utilise l&apos;encodeur LAME, version %1</translation>
    </message>
    <message>
        <source>Click to go to site</source>
        <translation>Cliquez pour ouvrir le site</translation>
    </message>
</context>
<context>
    <name>quorlin::TAudioFormatTexts</name>
    <message>
        <source>Highest Compression (Flac index 8)</source>
        <translation>Compression maximale (niveau FLAC 8)</translation>
    </message>
    <message>
        <source>Medium Compression (Flac index 5)</source>
        <translation>Compression moyenne (niveau FLAC 5)</translation>
    </message>
    <message>
        <source>Low Compression (Flac index 1)</source>
        <translation>Compression faible (niveau FLAC 1)</translation>
    </message>
    <message>
        <source>Highest quality (fixed rate 320 kbits/s)</source>
        <translation>Qualité maximale (débit fixe de 320 kbit/s)</translation>
    </message>
    <message>
        <source>Highest variable rate (VBR 0)</source>
        <translation>Débit variable maximal (VBR 0)</translation>
    </message>
    <message>
        <source>Medium quality (256 kbits/s)</source>
        <translation>Qualité moyenne (256 kbit/s)</translation>
    </message>
</context>
<context>
    <name>quorlin::TBassDevice</name>
    <message>
        <source>can&apos;t open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>can&apos;t find a free sound driver</source>
        <translation>aucun périphérique audio n&apos;est disponible</translation>
    </message>
    <message>
        <source>the sound device is no longer available</source>
        <translation>le périphérique audio n&apos;est plus disponible</translation>
    </message>
    <message>
        <source>unsupported sample format</source>
        <translation>format d&apos;échantillons non pris en charge</translation>
    </message>
    <message>
        <source>invalid position</source>
        <translation>position incorrecte</translation>
    </message>
    <message>
        <source>illegal sample rate</source>
        <translation>fréquence d&apos;échantillonnage refusée</translation>
    </message>
    <message>
        <source>couldn&apos;t create the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>the audio is damaged or cannot be read</source>
        <translation>le son est endommagé ou illisible</translation>
    </message>
    <message>
        <source>unsupported file format</source>
        <translation>format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>codec is not available/supported</source>
        <translation>codec absent ou non pris en charge</translation>
    </message>
    <message>
        <source>(Error code: %1)</source>
        <translation>(Code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Another program may hold the sound card, or none is set up. The player&apos;s Settings › Output chooses how the sound reaches it.</source>
        <translation>Un autre programme tient peut-être la carte son, ou aucune n&apos;est installée. Dans le lecteur, Paramètres › Sortie choisit comment le son l&apos;atteint.</translation>
    </message>
</context>
<context>
    <name>quorlin::TBassPlayer</name>
    <message>
        <source>Error creating stream</source>
        <translation>Erreur à l&apos;ouverture du flux audio</translation>
    </message>
    <message>
        <source>Error initializing audio!</source>
        <translation>Erreur d&apos;initialisation du son !</translation>
    </message>
    <message>
        <source>Error playing stream</source>
        <translation>Erreur de lecture du flux audio</translation>
    </message>
    <message>
        <source>Cannot slide</source>
        <translation>Impossible de se déplacer dans la piste</translation>
    </message>
</context>
<context>
    <name>quorlin::TBassPlayerASIO</name>
    <message>
        <source>only stereo sources are supported</source>
        <translation>seules les sources stéréo sont prises en charge</translation>
    </message>
    <message>
        <source>Can&apos;t initialize JACK. Start the JACK server, then restart the player.</source>
        <translation>Impossible d&apos;initialiser JACK. Démarrez le serveur JACK, puis relancez le lecteur.</translation>
    </message>
</context>
<context>
    <name>quorlin::TBassPlayerWASAPI</name>
    <message>
        <source>This device max. sample rate: %1
%2
This file sample rate: %3
You cannot play this file through the exclusive ALSA output!</source>
        <translation>Fréquence maximale de ce périphérique : %1
%2
Fréquence de ce fichier : %3
Ce fichier ne peut pas être lu par la sortie ALSA exclusive !</translation>
    </message>
    <message>
        <source>Cannot initialize the exclusive ALSA output. Another program may be using the device.</source>
        <translation>Impossible d&apos;initialiser la sortie ALSA exclusive. Un autre programme utilise peut-être le périphérique.</translation>
    </message>
</context>
<context>
    <name>quorlin::TCopyRun</name>
    <message>
        <source>Copy target</source>
        <translation>Copie vers</translation>
    </message>
    <message>
        <source>Copy (overwrite) target</source>
        <translation>Copie (remplacement) vers</translation>
    </message>
    <message>
        <source>Copy (new file) target</source>
        <translation>Copie (nouveau fichier) vers</translation>
    </message>
    <message>
        <source>Could not delete source</source>
        <translation>Impossible de supprimer la source</translation>
    </message>
    <message>
        <source>Deleted source</source>
        <translation>Source supprimée</translation>
    </message>
    <message>
        <source>could not be converted to mp3</source>
        <translation>n&apos;a pas pu être converti en MP3</translation>
    </message>
    <message>
        <source>its tags could not be written</source>
        <translation>ses tags n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>converted and tagged to mp3</source>
        <translation>converti en MP3 avec ses tags</translation>
    </message>
    <message>
        <source>converted to mp3</source>
        <translation>converti en MP3</translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileManagerCopyWizForm</name>
    <message>
        <source>Copy, move or convert files around</source>
        <translation>Copier, déplacer ou convertir des fichiers</translation>
    </message>
    <message>
        <source>Results (double-click one to open its folder)</source>
        <translation>Résultats (un double-clic ouvre le dossier)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Convert to mp3</source>
        <translation>Convertir en MP3</translation>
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
        <source>In case of an error stop the process</source>
        <translation>Arrêter à la première erreur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Change meta data after converting</source>
        <translation>Modifier les tags après la conversion</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Copy &quot;Album Artists&quot; to &quot;Artist&quot;</source>
        <translation>Copier « Artistes de l&apos;album » dans « Artiste »</translation>
    </message>
    <message>
        <source>Copy &quot;Composer&quot; to &quot;Artist&quot;</source>
        <translation>Copier « Compositeur » dans « Artiste »</translation>
    </message>
    <message>
        <source>Copy &quot;Composition&quot; to &quot;Album&quot;</source>
        <translation>Copier « Composition » dans « Album »</translation>
    </message>
    <message>
        <source>Number the tracks consecutively</source>
        <translation>Numéroter les pistes à la suite</translation>
    </message>
    <message>
        <source>Track 3 of disc 2 becomes track 2003</source>
        <translation>La piste 3 du disque 2 devient la piste 2003</translation>
    </message>
    <message>
        <source>Due to a high demand on system resources converting
during playback might cause the audio to stutter.
If you are listening better stop and come back.</source>
        <translation>La conversion sollicite beaucoup l&apos;ordinateur
et peut hacher le son pendant la lecture.
Si vous écoutez de la musique, mieux vaut y revenir plus tard.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileManagerWizForm</name>
    <message>
        <source>Base directory</source>
        <translation>Dossier de base</translation>
    </message>
    <message>
        <source>Paths that start from this folder</source>
        <translation>Chemins qui partent de ce dossier</translation>
    </message>
    <message>
        <source>Input List</source>
        <translation>Fichiers à traiter</translation>
    </message>
    <message>
        <source>Target directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Rules to compute folder names</source>
        <translation>Règle de calcul des noms de dossiers</translation>
    </message>
    <message>
        <source>Add only the file name to the target directory</source>
        <translation>N&apos;ajouter que le nom du fichier au dossier de destination</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relatif</translation>
    </message>
    <message>
        <source>Append to the target directory preserving the directory structure</source>
        <translation>Ajouter au dossier de destination en conservant l&apos;arborescence</translation>
    </message>
    <message>
        <source>The target takes the place of as many folders as it is deep</source>
        <translation>La destination remplace autant de dossiers qu&apos;elle compte de niveaux</translation>
    </message>
    <message>
        <source>Where the files will go</source>
        <translation>Destination des fichiers</translation>
    </message>
    <message>
        <source>must be a full path</source>
        <translation>doit être un chemin complet</translation>
    </message>
    <message>
        <source>Type or pick a folder</source>
        <translation>Saisissez ou choisissez un dossier</translation>
    </message>
    <message>
        <source>Pick a Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
</TS>
