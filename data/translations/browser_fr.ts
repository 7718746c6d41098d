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
</TS>
