<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TrackFields</name>
    <message>
        <source>Track #</source>
        <translation>Piste n°</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Name, title or movement</source>
        <translation>Nom, titre ou mouvement</translation>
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
        <source>Album artists</source>
        <translation>Artistes de l&apos;album</translation>
    </message>
    <message>
        <source>CD id</source>
        <translation>Identifiant du CD</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Period or style</source>
        <translation>Époque ou style</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>CD count</source>
        <translation>Nombre de CD</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Audio Spec.</source>
        <translation>Spéc. audio</translation>
    </message>
</context>
<context>
    <name>quorlin::TAudioFile</name>
    <message>
        <source>Its tags could not be read, so nothing was written.</source>
        <translation>Ses tags n&apos;ont pas pu être lus : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The tag mapping gives &quot;%1&quot; the unusable key &quot;%2&quot;.</source>
        <translation>La correspondance des tags donne à « %1 » la clé inutilisable « %2 ».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read, so it was not embedded.</source>
        <translation>L&apos;image « %1 » est illisible et n&apos;a pas été intégrée.</translation>
    </message>
    <message>
        <source>Error while adding cover art.</source>
        <translation>Erreur lors de l&apos;ajout de la pochette.</translation>
    </message>
</context>
<context>
    <name>quorlin::TCorvane</name>
    <message>
        <source>The file is damaged, or not of the format that its name says.</source>
        <translation>Le fichier est endommagé, ou n&apos;a pas le format que son nom indique.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagger</name>
    <message>
        <source>This file could not be processed:</source>
        <translation>Ce fichier n&apos;a pas pu être traité :</translation>
    </message>
    <message>
        <source>These %1 files could not be processed:</source>
        <translation>Ces %1 fichiers n&apos;ont pas pu être traités :</translation>
    </message>
    <message>
        <source>Reading Audio files metadata</source>
        <translation>Lecture des tags des fichiers audio</translation>
    </message>
    <message>
        <source>Listing Audio files</source>
        <translation>Recherche des fichiers audio</translation>
    </message>
    <message>
        <source>Either they are empty, corrupted or do not exist</source>
        <translation>Ils sont vides, endommagés ou n&apos;existent pas</translation>
    </message>
    <message>
        <source>Try to change their names and try again</source>
        <translation>Renommez-les, puis réessayez</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a track number.</source>
        <translation>« %1 » n&apos;est pas un numéro de piste.</translation>
    </message>
</context>
</TS>
