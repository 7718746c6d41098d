<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAlbumArtistsGridPanelFrame</name>
    <message>
        <source>Filter instruments or orchestras</source>
        <translation>Filtrer les instruments ou les orchestres</translation>
    </message>
    <message>
        <source>Ensemble/Orchestra</source>
        <translation>Ensemble/Orchestre</translation>
    </message>
</context>
<context>
    <name>quorlin::TBrowseViewsForm</name>
    <message>
        <source>Saved views</source>
        <translation>Vues enregistrées</translation>
    </message>
    <message>
        <source>Contents of the view</source>
        <translation>Contenu de la vue</translation>
    </message>
    <message>
        <source>To delete views, first check each line, then click the button</source>
        <translation>Pour supprimer des vues, cochez d&apos;abord chaque ligne, puis cliquez sur le bouton</translation>
    </message>
    <message>
        <source>Deleting all checked views</source>
        <translation>Suppression de toutes les vues cochées</translation>
    </message>
    <message>
        <source>This view could not be deleted</source>
        <translation>Cette vue n&apos;a pas pu être supprimée</translation>
    </message>
</context>
<context>
    <name>quorlin::TCategoryTexts</name>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>groupes</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Personnalisé %1</translation>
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
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File directory</source>
        <translation>Dossier du fichier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Résolution</translation>
    </message>
</context>
<context>
    <name>quorlin::TCoverForm</name>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
</context>
<context>
    <name>quorlin::TCoverGridPanelFrame</name>
    <message>
        <source>Show Compositions</source>
        <translation>Afficher les œuvres</translation>
    </message>
    <message>
        <source>Show Albums</source>
        <translation>Afficher les albums</translation>
    </message>
    <message>
        <source>Artwork view (On/Off)</source>
        <translation>Pochettes (oui/non)</translation>
    </message>
    <message>
        <source>Double-click to hide the cover</source>
        <translation>Double-cliquez pour masquer la pochette</translation>
    </message>
</context>
<context>
    <name>quorlin::TCoverSortChoicesForm</name>
    <message>
        <source>Sorting album covers</source>
        <translation>Tri des pochettes</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Predefined sorts</source>
        <translation>Tris prédéfinis</translation>
    </message>
</context>
<context>
    <name>quorlin::TGalleryCardFrame</name>
    <message>
        <source>Change sorting order</source>
        <translation>Changer l&apos;ordre de tri</translation>
    </message>
    <message>
        <source>Sorted by:</source>
        <translation>Trié par :</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Size of the covers</source>
        <translation>Taille des pochettes</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Pochettes</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Lire maintenant</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Lire en dernier</translation>
    </message>
    <message>
        <source>Play first</source>
        <translation>Lire en premier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Please select one or many covers by clicking</source>
        <translation>Veuillez sélectionner une ou plusieurs pochettes en cliquant</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridColumnSearchForm</name>
    <message>
        <source>Select the columns you want to search on</source>
        <translation>Choisissez les colonnes où chercher</translation>
    </message>
    <message>
        <source>Jazz or other styles of music</source>
        <translation>Jazz ou autres styles de musique</translation>
    </message>
    <message>
        <source>Please check at least one field</source>
        <translation>Veuillez cocher au moins un champ</translation>
    </message>
    <message>
        <source>Please enter a search criteria</source>
        <translation>Veuillez saisir un critère de recherche</translation>
    </message>
</context>
<context>
    <name>quorlin::TGridPanelFrame</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;Aucune donnée à afficher&gt;</translation>
    </message>
</context>
<context>
    <name>quorlin::TInputTextFrame</name>
    <message>
        <source>Prompt</source>
        <translation>Invite</translation>
    </message>
</context>
<context>
    <name>quorlin::TLisBoxChoicesForm</name>
    <message>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>To show</source>
        <translation>À afficher</translation>
    </message>
    <message>
        <source>Show the selected item</source>
        <translation>Afficher l&apos;élément choisi</translation>
    </message>
    <message>
        <source>Leave out the selected item</source>
        <translation>Retirer l&apos;élément choisi</translation>
    </message>
    <message>
        <source>Show every item</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Leave out every item</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>quorlin::TPanelFramesChoiceForm</name>
    <message>
        <source>Right fixed column (Album or Composition)</source>
        <translation>Colonne fixe de droite (album ou œuvre)</translation>
    </message>
</context>
<context>
    <name>quorlin::TPanelFramesMovingChoiceForm</name>
    <message>
        <source>Arrange columns</source>
        <translation>Organiser les colonnes</translation>
    </message>
    <message>
        <source>Available columns</source>
        <translation>Colonnes disponibles</translation>
    </message>
    <message>
        <source>Columns to show, from left to right</source>
        <translation>Colonnes à afficher, de gauche à droite</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Other musical style</source>
        <translation>Autre style musical</translation>
    </message>
    <message>
        <source>Rock, pop, world music etc.</source>
        <translation>Rock, pop, musiques du monde, etc.</translation>
    </message>
    <message>
        <source>You must choose at least one column</source>
        <translation>Vous devez choisir au moins une colonne</translation>
    </message>
    <message>
        <source>Ready layouts:</source>
        <translation>Dispositions prêtes :</translation>
    </message>
</context>
<context>
    <name>quorlin::TPickViewsForm</name>
    <message>
        <source>Pick a saved view</source>
        <translation>Choisir une vue enregistrée</translation>
    </message>
</context>
<context>
    <name>quorlin::TRootPanelFrame</name>
    <message>
        <source>You can rearrange the columns by dragging them</source>
        <translation>Vous pouvez réorganiser les colonnes en les faisant glisser</translation>
    </message>
    <message>
        <source>Click to select an item in this column by typing</source>
        <translation>Cliquez pour choisir un élément de cette colonne en tapant</translation>
    </message>
    <message>
        <source>Select by typing</source>
        <translation>Choisir en tapant</translation>
    </message>
    <message>
        <source>Click here to clear the selection for this column</source>
        <translation>Cliquez ici pour annuler la sélection de cette colonne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>quorlin::TSelectionBrowserFrame</name>
    <message>
        <source>Please select at least one album</source>
        <translation>Veuillez sélectionner au moins un album</translation>
    </message>
    <message>
        <source>Please select at least one composition</source>
        <translation>Veuillez sélectionner au moins une œuvre</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Lire maintenant</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Lire ensuite</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Lire en dernier</translation>
    </message>
    <message>
        <source>Play first</source>
        <translation>Lire en premier</translation>
    </message>
    <message>
        <source>Random program</source>
        <translation>Programme aléatoire</translation>
    </message>
    <message>
        <source>Clear playing queue</source>
        <translation>Vider la file de lecture</translation>
    </message>
    <message>
        <source>Add to end of playing queue</source>
        <translation>Ajouter à la fin de la file de lecture</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Random now: 1 %1</source>
        <translation>Au hasard maintenant : 1 %1</translation>
    </message>
    <message>
        <source>Random last: 1 %1</source>
        <translation>Au hasard en dernier : 1 %1</translation>
    </message>
    <message>
        <source>Show metadata for selected %1</source>
        <translation>Afficher les métadonnées de la sélection (%1)</translation>
    </message>
    <message>
        <source>Arrange columns</source>
        <translation>Organiser les colonnes</translation>
    </message>
    <message>
        <source>Covers display</source>
        <translation>Affichage des pochettes</translation>
    </message>
    <message>
        <source>Sorry! I cannot add one more</source>
        <translation>Désolé ! Je ne peux pas en ajouter davantage</translation>
    </message>
    <message>
        <source>You are going to send to the playing queue</source>
        <translation>Vous allez envoyer à la file de lecture</translation>
    </message>
    <message>
        <source>audio tracks</source>
        <translation>pistes audio</translation>
    </message>
    <message>
        <source>No Pdf file found</source>
        <translation>Aucun fichier PDF trouvé</translation>
    </message>
    <message>
        <source>No URL present</source>
        <translation>Aucune adresse web présente</translation>
    </message>
    <message>
        <source>Click the center to show / hide the column</source>
        <translation>Cliquez au centre pour afficher ou masquer la colonne</translation>
    </message>
    <message>
        <source>Elsewhere drag to change the column width</source>
        <translation>Ailleurs, faites glisser pour changer la largeur de la colonne</translation>
    </message>
</context>
<context>
    <name>quorlin::TTitlesGridPanelFrame</name>
    <message>
        <source>Copying composition data</source>
        <translation>Copie des données de l&apos;œuvre</translation>
    </message>
    <message>
        <source>Please select in the Quorlin &lt;B&gt;Tagger&lt;/B&gt; or &lt;B&gt;Ripper&lt;/B&gt; multiple tracks, then edit them (&lt;I&gt;Ctrl-I&lt;/I&gt;).&lt;BR&gt;&lt;BR&gt;The text will be pasted directly into the &lt;I&gt;Composition&lt;/I&gt; field inside the &lt;I&gt;Edit multiple files&lt;/I&gt; window.&lt;BR&gt;Nevertheless, the composition data has been copied onto the clipboard and can be pasted where you please (&lt;I&gt;Ctrl-V&lt;/I&gt; or &lt;I&gt;Shift-Insert&lt;/I&gt;).</source>
        <translation>Veuillez sélectionner plusieurs pistes dans le &lt;B&gt;Tagger&lt;/B&gt; ou le &lt;B&gt;Ripper&lt;/B&gt; de Quorlin, puis modifiez-les (&lt;I&gt;Ctrl-I&lt;/I&gt;).&lt;BR&gt;&lt;BR&gt;Le texte sera collé directement dans le champ &lt;I&gt;Œuvre&lt;/I&gt; de la fenêtre &lt;I&gt;Modifier plusieurs fichiers&lt;/I&gt;.&lt;BR&gt;Les données de l&apos;œuvre ont néanmoins été copiées dans le presse-papiers et peuvent être collées où vous voulez (&lt;I&gt;Ctrl-V&lt;/I&gt; ou &lt;I&gt;Maj-Inser&lt;/I&gt;).</translation>
    </message>
    <message>
        <source>Name, title or movement</source>
        <translation>Nom, titre ou mouvement</translation>
    </message>
    <message>
        <source>You can re-order the columns by dragging them</source>
        <translation>Vous pouvez réordonner les colonnes en les faisant glisser</translation>
    </message>
    <message>
        <source>When has a selection, click here to unselect and have &quot;All&quot; as choice</source>
        <translation>S&apos;il y a une sélection, cliquez ici pour l&apos;annuler et revenir à « Tous »</translation>
    </message>
    <message>
        <source>Select column / Initialize incremental search</source>
        <translation>Choisir une colonne / Recommencer la recherche incrémentale</translation>
    </message>
</context>
<context>
    <name>quorlin::TTitlesGridPanelPlayerFrame</name>
    <message>
        <source>Play now</source>
        <translation>Lire maintenant</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Lire ensuite</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Lire en dernier</translation>
    </message>
    <message>
        <source>Play first</source>
        <translation>Lire en premier</translation>
    </message>
    <message>
        <source>Selected files information</source>
        <translation>Informations sur les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Copy data to clipboard</source>
        <translation>Copier les données dans le presse-papiers</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Œuvre</translation>
    </message>
    <message>
        <source>Selected &quot;Name, title or movement&quot;</source>
        <translation>« Nom, titre ou mouvement » sélectionnés</translation>
    </message>
    <message>
        <source>Selected folders path</source>
        <translation>Chemin des dossiers sélectionnés</translation>
    </message>
    <message>
        <source>View cover</source>
        <translation>Voir la pochette</translation>
    </message>
    <message>
        <source>Show/hide columns</source>
        <translation>Afficher ou masquer des colonnes</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Modifier les tags</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Undo last manual edit</source>
        <translation>Annuler la dernière modification manuelle</translation>
    </message>
    <message>
        <source>Copy or convert files</source>
        <translation>Copier ou convertir les fichiers</translation>
    </message>
    <message>
        <source>Explore directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Random tracks</source>
        <translation>Pistes au hasard</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>The path does not exist</source>
        <translation>Le chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>You are playing currently</source>
        <translation>Vous êtes en train d&apos;écouter de la musique</translation>
    </message>
    <message>
        <source>If you plan to &lt;B&gt;embed graphics&lt;/B&gt;, you should &lt;B&gt;stop&lt;/B&gt; the music</source>
        <translation>Si vous comptez &lt;B&gt;intégrer des images&lt;/B&gt;, vous devriez &lt;B&gt;arrêter&lt;/B&gt; la musique</translation>
    </message>
    <message>
        <source>Do you want to stop it?</source>
        <translation>Voulez-vous l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>You are playing currently this file:</source>
        <translation>Vous écoutez en ce moment ce fichier :</translation>
    </message>
    <message>
        <source>While trying to edit it at the same time, not a good idea...</source>
        <translation>Le modifier en même temps n&apos;est pas une bonne idée...</translation>
    </message>
    <message>
        <source>Do you want to continue with the editing?</source>
        <translation>Voulez-vous poursuivre la modification ?</translation>
    </message>
    <message>
        <source>Do you want to copy the cover</source>
        <translation>Voulez-vous copier la pochette</translation>
    </message>
    <message>
        <source>INSIDE</source>
        <translation>À L&apos;INTÉRIEUR</translation>
    </message>
    <message>
        <source>your audio files?</source>
        <translation>de vos fichiers audio ?</translation>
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
        <translation>intégrée À L&apos;INTÉRIEUR</translation>
    </message>
    <message>
        <source>your audio files if any?</source>
        <translation>de vos fichiers audio, s&apos;il y en a une ?</translation>
    </message>
    <message>
        <source>Saving tracks metadata</source>
        <translation>Enregistrement des métadonnées des pistes</translation>
    </message>
    <message>
        <source>These files could not be saved</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>Undo Operation</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Invoke Quorlin tagger, selected folders</source>
        <translation>Ouvrir les dossiers sélectionnés dans le tagger Quorlin</translation>
    </message>
    <message>
        <source>Remove selected folders from library</source>
        <translation>Retirer de la bibliothèque les dossiers sélectionnés</translation>
    </message>
    <message>
        <source>Invoke the library manager to remove selected folders</source>
        <translation>Demander au gestionnaire de bibliothèque de retirer les dossiers sélectionnés</translation>
    </message>
</context>
<context>
    <name>quorlin::TViewSaveForm</name>
    <message>
        <source>Save the view</source>
        <translation>Enregistrer la vue</translation>
    </message>
    <message>
        <source>Please enter a name/description for this view</source>
        <translation>Veuillez saisir un nom ou une description pour cette vue</translation>
    </message>
    <message>
        <source>Saved views</source>
        <translation>Vues enregistrées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No views have been saved yet</source>
        <translation>Aucune vue n&apos;a encore été enregistrée</translation>
    </message>
</context>
<context>
    <name>quorlin::TViewsKeeper</name>
    <message>
        <source>The view name cannot be blank</source>
        <translation>Le nom de la vue ne peut pas être vide</translation>
    </message>
    <message>
        <source>The view name cannot be longer than %1 characters</source>
        <translation>Le nom de la vue ne peut pas dépasser %1 caractères</translation>
    </message>
    <message>
        <source>You need to first save a view</source>
        <translation>Vous devez d&apos;abord enregistrer une vue</translation>
    </message>
    <message>
        <source>Sorry! Cannot find the item</source>
        <translation>Désolé ! Élément introuvable</translation>
    </message>
</context>
</TS>
