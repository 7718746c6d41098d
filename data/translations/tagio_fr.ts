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
    <message>
        <source>Custom 1</source>
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personnalisé 2</translation>
    </message>
    <message>
        <source>Custom 3</source>
        <translation>Personnalisé 3</translation>
    </message>
    <message>
        <source>Custom 4</source>
        <translation>Personnalisé 4</translation>
    </message>
    <message>
        <source>Custom 5</source>
        <translation>Personnalisé 5</translation>
    </message>
    <message>
        <source>Custom 6</source>
        <translation>Personnalisé 6</translation>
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
    <message>
        <source>Its pictures could not be given back.</source>
        <translation>Ses images n&apos;ont pas pu être restituées.</translation>
    </message>
</context>
<context>
    <name>quorlin::TCorvane</name>
    <message>
        <source>The file is damaged, or not of the format that its name says.</source>
        <translation>Le fichier est endommagé, ou n&apos;a pas le format que son nom indique.</translation>
    </message>
    <message>
        <source>This file&apos;s tag is of version 2.2, and its frames %1 have no counterpart in the version that it would be saved in. Nothing was written, so that they are not lost.</source>
        <translation>Le tag de ce fichier est de version 2.2, et ses trames %1 n&apos;ont pas d&apos;équivalent dans la version où il serait enregistré. Rien n&apos;a été écrit, afin qu&apos;elles ne soient pas perdues.</translation>
    </message>
    <message>
        <source>The tag of %1 is of version 2.2, and its frames %2 have no counterpart in version 2.3, in which it would be saved. Save it without them?</source>
        <translation>Le tag de %1 est de version 2.2, et ses trames %2 n&apos;ont pas d&apos;équivalent dans la version 2.3, dans laquelle il serait enregistré. L&apos;enregistrer sans elles ?</translation>
    </message>
    <message>
        <source>The tag of %1 holds frames whose names cannot be written back: %2. Save it without them?</source>
        <translation>Le tag de %1 contient des trames dont les noms ne peuvent pas être réécrits : %2. L&apos;enregistrer sans elles ?</translation>
    </message>
    <message>
        <source>This file&apos;s tag holds frames whose names cannot be written back: %1. Nothing was written, so that they are not lost.</source>
        <translation>Le tag de ce fichier contient des trames dont les noms ne peuvent pas être réécrits : %1. Rien n&apos;a été écrit, afin qu&apos;elles ne soient pas perdues.</translation>
    </message>
</context>
<context>
    <name>quorlin::TCustomLabelsForm</name>
    <message>
        <source>Edit custom tags (captions and identifiers)</source>
        <translation>Modifier les tags personnalisés (libellés et identifiants)</translation>
    </message>
    <message>
        <source>Field mapping</source>
        <translation>Correspondance des champs</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Plural</source>
        <translation>Pluriel</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Composition map</source>
        <translation>Éléments de la composition</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Change all 3 values at once</source>
        <translation>Changer les 3 valeurs à la fois</translation>
    </message>
    <message>
        <source>In FLAC files, store each value as a tag of its own</source>
        <translation>Dans les fichiers FLAC, enregistrer chaque valeur dans un tag distinct</translation>
    </message>
    <message>
        <source>Choose the parts of a composition that fill this field</source>
        <translation>Choisir les éléments de la composition qui remplissent ce champ</translation>
    </message>
    <message>
        <source>Clear the composition map</source>
        <translation>Effacer les éléments de la composition</translation>
    </message>
    <message>
        <source>Define new tag for %1</source>
        <translation>Définir un nouveau tag pour %1</translation>
    </message>
    <message>
        <source>Assign identifier</source>
        <translation>Identifiant à attribuer</translation>
    </message>
    <message>
        <source>The custom tags cannot be saved in %1</source>
        <translation>Les tags personnalisés ne peuvent pas être enregistrés dans %1</translation>
    </message>
    <message>
        <source>These custom fields share a tag with other fields:
%1
Give each a tag of its own.</source>
        <translation>Ces champs personnalisés partagent un tag avec d’autres champs :
%1
Donnez à chacun un tag qui lui soit propre.</translation>
    </message>
</context>
<context>
    <name>quorlin::TCustomLabelsLibForm</name>
    <message>
        <source>Use the custom tags of a library</source>
        <translation>Utiliser les tags personnalisés d&apos;une bibliothèque</translation>
    </message>
    <message>
        <source>Use no library</source>
        <translation>N&apos;utiliser aucune bibliothèque</translation>
    </message>
</context>
<context>
    <name>quorlin::TCustomTables</name>
    <message>
        <source>In %1, custom fields of %2 share a tag with other fields:
%3
The default tag names of the custom fields are used for these formats.</source>
        <translation>Dans %1, des champs personnalisés de %2 partagent un tag avec d&apos;autres champs :
%3
Les noms de tag par défaut des champs personnalisés sont utilisés pour ces formats.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFlacFileCorvane</name>
    <message>
        <source>The tags of this file are damaged; its audio begins at byte %1.</source>
        <translation>Les tags de ce fichier sont endommagés ; son audio commence à l’octet %1.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagMappingForm</name>
    <message>
        <source>Tag mapping</source>
        <translation>Correspondance des tags</translation>
    </message>
    <message>
        <source>The tag mapping cannot be saved in %1</source>
        <translation>La correspondance des tags ne peut pas être enregistrée dans %1</translation>
    </message>
    <message>
        <source>In the %1 tag mapping, these fields share one tag: %2. Give each a tag of its own.</source>
        <translation>Dans la correspondance des tags %1, ces champs partagent un même tag : %2. Donnez à chacun un tag qui lui soit propre.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagMappingFrame</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Stands between several values that are stored in one tag</source>
        <translation>Sépare plusieurs valeurs enregistrées dans un même tag</translation>
    </message>
    <message>
        <source>Standard (modify at your own risk)</source>
        <translation>Standard (à modifier à vos risques)</translation>
    </message>
    <message>
        <source>Quorlin Custom</source>
        <translation>Propres à Quorlin</translation>
    </message>
    <message>
        <source>Commonly used but no consensus</source>
        <translation>Courants, mais sans consensus</translation>
    </message>
    <message>
        <source>Commonly used</source>
        <translation>Courants</translation>
    </message>
    <message>
        <source>Line separator</source>
        <translation>Séparateur de lignes</translation>
    </message>
    <message>
        <source>To declare a tag as &quot;MULTI-KEY&quot;, set a check on its name</source>
        <translation>Pour déclarer un tag « MULTI-KEY », cochez son nom</translation>
    </message>
    <message>
        <source>To declare a tag as &quot;CUSTOM&quot;, set a check on its name</source>
        <translation>Pour déclarer un tag « CUSTOM », cochez son nom</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagMaps</name>
    <message>
        <source>In the %1 tag mapping of %2, these fields share one tag: %3. The default %1 mapping is used until each has a tag of its own.</source>
        <translation>Dans la correspondance des tags %1 de %2, ces champs partagent un même tag : %3. La correspondance %1 par défaut est utilisée jusqu&apos;à ce que chacun ait un tag qui lui soit propre.</translation>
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
