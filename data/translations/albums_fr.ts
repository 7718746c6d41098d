<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAbstractSearch</name>
    <message>
        <source>The request is not valid</source>
        <translation>La requête n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Sorry! Cannot find the item</source>
        <translation>Désolé! On ne trouve pas le CD</translation>
    </message>
    <message>
        <source>Problem with the internet connection</source>
        <translation>Problème avec la connexion internet</translation>
    </message>
    <message>
        <source>CD Id not valid</source>
        <translation>CD Id n&apos;est pas valable</translation>
    </message>
    <message>
        <source>Bad format: the answer of the service could not be read</source>
        <translation>Mauvais format : la réponse du service n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>The service took too long to answer, and was given up. Try again later.</source>
        <translation>Le service a mis trop de temps à répondre, et la demande a été abandonnée. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>quorlin::TAlbumPanel</name>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Double-click to save medium cover</source>
        <translation>Double-cliquez pour enregistrer la pochette de taille moyenne</translation>
    </message>
    <message>
        <source>Double-click to save medium cover to selected tracks</source>
        <translation>Double-cliquez pour donner la pochette de taille moyenne aux pistes sélectionnées</translation>
    </message>
    <message>
        <source>Creators</source>
        <translation>Contributeurs</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Artist(s)</source>
        <translation>Artiste(s)</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Release Year</source>
        <translation>Parution</translation>
    </message>
    <message>
        <source>Original Year</source>
        <translation>Année d&apos;origine</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>CD #</source>
        <translation>CD n°</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>No cover</source>
        <translation>Pas de pochette</translation>
    </message>
</context>
<context>
    <name>quorlin::TAlbumTracksGrid</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>The tracks of the selected album appear here</source>
        <translation>Les pistes de l&apos;album sélectionné s&apos;affichent ici</translation>
    </message>
</context>
<context>
    <name>quorlin::TDiscFiles</name>
    <message>
        <source>Error - Cannot write file</source>
        <translation>Erreur - Impossible d&apos;écrire le fichier</translation>
    </message>
</context>
<context>
    <name>quorlin::TDisplayCDWEBSearchFrame</name>
    <message>
        <source>Albums found</source>
        <translation>Albums trouvés</translation>
    </message>
    <message>
        <source>Copy a track list in another program, then click &quot;Get data&quot;</source>
        <translation>Copiez une liste de pistes dans un autre programme, puis cliquez sur « Rechercher »</translation>
    </message>
    <message>
        <source>Click &quot;Get data&quot; to look for the album</source>
        <translation>Cliquez sur « Rechercher » pour trouver l&apos;album</translation>
    </message>
    <message>
        <source>Update tags</source>
        <translation>Mettre à jour les tags</translation>
    </message>
    <message>
        <source>Copy and save tags from the data source to your audio files</source>
        <translation>Copier les tags de la source de données et les enregistrer dans vos fichiers audio</translation>
    </message>
    <message>
        <source>Only certain columns</source>
        <translation>Certaines colonnes seulement</translation>
    </message>
    <message>
        <source>All the fields</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <source>Copy selected records to clipboard</source>
        <translation>Copier les lignes sélectionnées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Select Columns</source>
        <translation>Choisir les colonnes</translation>
    </message>
    <message>
        <source>Get data</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Get data from the internet</source>
        <translation>Rechercher les données sur internet</translation>
    </message>
    <message>
        <source>Browse selection</source>
        <translation>Voir sur le web</translation>
    </message>
    <message>
        <source>Go to the Amazon WEB page for the selected CD</source>
        <translation>Ouvrir la page Amazon du CD sélectionné</translation>
    </message>
    <message>
        <source>Select a line first</source>
        <translation>Sélectionnez d&apos;abord une ligne</translation>
    </message>
    <message>
        <source>I do not know the URL</source>
        <translation>L&apos;adresse de cette page est inconnue</translation>
    </message>
    <message>
        <source>There is no data for the tracks of this CD</source>
        <translation>Il n&apos;y a pas de données pour les pistes de ce CD</translation>
    </message>
</context>
<context>
    <name>quorlin::TDisplayCDWEBSearchTracksFrame</name>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Affichage de la grille</translation>
    </message>
    <message>
        <source>Save covers</source>
        <translation>Enregistrer la pochette</translation>
    </message>
    <message>
        <source>by Disc Number</source>
        <translation>par numéro de disque</translation>
    </message>
    <message>
        <source>by Disc Number and Composition</source>
        <translation>par numéro de disque et composition</translation>
    </message>
    <message>
        <source>by Composition</source>
        <translation>par composition</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Column Composition</source>
        <translation>Colonne Composition</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Insert a track</source>
        <translation>Insérer une piste</translation>
    </message>
    <message>
        <source>Remove the selected tracks</source>
        <translation>Retirer les pistes sélectionnées</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This size is not available</source>
        <translation>Cette taille n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Save Cover</source>
        <translation>Enregistrer la pochette</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The cover could not be fetched, or not be written to
%1</source>
        <translation>La pochette n&apos;a pas pu être récupérée, ou écrite dans
%1</translation>
    </message>
</context>
<context>
    <name>quorlin::TITunesClipForm</name>
    <message>
        <source>Copy from clipboard</source>
        <translation>Copier depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Tag names</source>
        <translation>Noms des tags</translation>
    </message>
    <message>
        <source>Drag and Drop tag names to column&apos;s header</source>
        <translation>Faites glisser les noms de tags sur les en-têtes de colonnes</translation>
    </message>
    <message>
        <source>Click on a column header to remove the column name-Except &quot;Track#&quot;</source>
        <translation>Cliquez sur un en-tête pour retirer le nom de la colonne, sauf celui du numéro de piste</translation>
    </message>
    <message>
        <source>The clipboard holds no text. Copy a track list in another program first.</source>
        <translation>Le presse-papiers ne contient pas de texte. Copiez d&apos;abord une liste de pistes dans un autre programme.</translation>
    </message>
    <message>
        <source>Drag and Drop tag names from the list on a column header to map a column to a tag type-Click on a column header to remove it</source>
        <translation>Faites glisser un nom de la liste sur un en-tête pour associer la colonne à ce tag ; cliquez sur un en-tête pour le retirer</translation>
    </message>
    <message>
        <source>You have to map the tag names to the data
Drag &amp; Drop from the list on the left unto each column header to assign the right tag name to the column</source>
        <translation>Vous devez associer les noms de tags aux données
Faites-les glisser de la liste de gauche sur l&apos;en-tête de la colonne qui leur correspond</translation>
    </message>
    <message>
        <source>Column number %d is missing a header</source>
        <translation>La colonne numéro %d n&apos;a pas d&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>quorlin::TPastedList</name>
    <message>
        <source>N/A</source>
        <translation>P/A</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>The clipboard holds %1 lines, but an album holds at most %2 tracks. Copy fewer tracks in the other program, then open this window again.</source>
        <translation>Le presse-papier contient %1 lignes, mais un album contient au plus %2 pistes. Copiez moins de pistes dans l&apos;autre programme, puis ouvrez de nouveau cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>quorlin::TSearchAlbumInputForm</name>
    <message>
        <source>Search Amazon</source>
        <translation>Rechercher sur Amazon</translation>
    </message>
    <message>
        <source>Enter cd ASIN or title, artist and/or composer name</source>
        <translation>Entrez le titre ou no. ASIN du CD, l&apos;artiste et/ou le nom du compositeur</translation>
    </message>
    <message>
        <source>Check if it is Classical music</source>
        <translation>Cocher si c&apos;est de la musique classique</translation>
    </message>
</context>
<context>
    <name>quorlin::TServiceLook</name>
    <message>
        <source>CD Id</source>
        <translation>Identifiant du CD</translation>
    </message>
</context>
</TS>
