<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TConnection</name>
    <message>
        <source>The database is not connected</source>
        <translation>La base de données n&apos;est pas connectée</translation>
    </message>
</context>
<context>
    <name>quorlin::TFirebirdConnection</name>
    <message>
        <source>The database engine has no folder for its locks</source>
        <translation>Le moteur de base de données n&apos;a pas de dossier pour ses verrous</translation>
    </message>
    <message>
        <source>There is no such file</source>
        <translation>Ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file is being replaced, or is in use by another user</source>
        <translation>Le fichier est en cours de remplacement, ou utilisé par un autre utilisateur</translation>
    </message>
    <message>
        <source>A text is too long for the database</source>
        <translation>Un texte est trop long pour la base de données</translation>
    </message>
    <message>
        <source>The database engine cannot open a file that has a colon in its path</source>
        <translation>Le moteur de base de données ne peut pas ouvrir un fichier dont le chemin contient deux-points</translation>
    </message>
    <message>
        <source>The backup is incomplete</source>
        <translation>La sauvegarde est incomplète</translation>
    </message>
    <message>
        <source>The library %1 has been deleted or replaced by another program since it was opened: nothing more is written to it. Open the library again.</source>
        <translation>La bibliothèque %1 a été supprimée ou remplacée par un autre programme depuis son ouverture : plus rien n&apos;y est écrit. Ouvrez de nouveau la bibliothèque.</translation>
    </message>
    <message>
        <source>Another program is changing the same rows of the library and did not let go of them in time. Try again once it has finished.</source>
        <translation>Un autre programme modifie les mêmes lignes de la bibliothèque et ne les a pas libérées à temps. Réessayez une fois qu&apos;il a fini.</translation>
    </message>
    <message>
        <source>Another program changed the same rows of the library at the same time. Try again.</source>
        <translation>Un autre programme a modifié les mêmes lignes de la bibliothèque au même moment. Réessayez.</translation>
    </message>
</context>
<context>
    <name>quorlin::TFolderTree</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridFilterPopup</name>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridLinesModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridNavigator</name>
    <message>
        <source>First row</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous row</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Next row</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last row</source>
        <translation>Dernière ligne</translation>
    </message>
    <message>
        <source>Remove the filter</source>
        <translation>Retirer le filtre</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Lignes : %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnées</translation>
    </message>
</context>
<context>
    <name>quorlin::TGroupingGrid</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;Aucune donnée à afficher&gt;</translation>
    </message>
    <message>
        <source>No row matches the filter</source>
        <translation>Aucune ligne ne correspond au filtre</translation>
    </message>
</context>
<context>
    <name>quorlin::THttpWaitDialog</name>
    <message>
        <source>Waiting for the server</source>
        <translation>En attente du serveur</translation>
    </message>
    <message>
        <source>Waiting for the answer of %1…</source>
        <translation>En attente de la réponse de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagContainer</name>
    <message>
        <source>The file is damaged, or not of the format that its name says.</source>
        <translation>Le fichier est endommagé, ou n&apos;a pas le format que son nom indique.</translation>
    </message>
    <message>
        <source>The tags cannot be stored in this file.</source>
        <translation>Les tags ne peuvent pas être enregistrés dans ce fichier.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; cannot be stored in this file.</source>
        <translation>Le tag « %1 » ne peut pas être enregistré dans ce fichier.</translation>
    </message>
    <message>
        <source>Writing would have changed the tag &quot;%1&quot;, which was not edited, so nothing was written.</source>
        <translation>L&apos;écriture aurait modifié le tag « %1 », qui n&apos;était pas édité : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Writing would have lost the tag &quot;%1&quot;, which was not edited, so nothing was written.</source>
        <translation>L&apos;écriture aurait perdu le tag « %1 », qui n&apos;était pas édité : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Writing would have changed the pictures, which were not edited, so nothing was written.</source>
        <translation>L&apos;écriture aurait modifié les images, qui n&apos;étaient pas éditées : rien n&apos;a été écrit.</translation>
    </message>
</context>
</TS>
