<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAudioDataItemsCheckForm</name>
    <message>
        <source>Check columns to see/hide</source>
        <translation>Cochez les colonnes à afficher</translation>
    </message>
    <message>
        <source>Meta-data fields to copy</source>
        <translation>Champs à copier</translation>
    </message>
    <message>
        <source>Re-index Library</source>
        <translation>Réindexer la bibliothèque</translation>
    </message>
    <message>
        <source>Check columns to capitalize</source>
        <translation>Cochez les colonnes à capitaliser</translation>
    </message>
    <message>
        <source>Pick the desired tags</source>
        <translation>Choisissez les tags voulus</translation>
    </message>
    <message>
        <source>Check columns to clean from reference database</source>
        <translation>Cochez les colonnes à nettoyer d&apos;après la base de référence</translation>
    </message>
</context>
<context>
    <name>quorlin::TCleanCompoSettingForm</name>
    <message>
        <source>Edit Quorlin Clean composition settings &amp; Album Artists (performers) format</source>
        <translation>Quorlin Clean : format des compositions et des artistes de l&apos;album (interprètes)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Language, Order &amp;&amp; More</source>
        <translation>Langue, ordre et divers</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Tonality</source>
        <translation>Notes et tonalité</translation>
    </message>
    <message>
        <source>The settings &quot;%1&quot; are damaged.</source>
        <translation>Les réglages « %1 » sont endommagés.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1</source>
        <translation>Les réglages ne peuvent pas être enregistrés dans %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TCleanerMissingItemsForm</name>
    <message>
        <source>Quorlin Clean missing database entries</source>
        <translation>Entrées absentes de la base Quorlin Clean</translation>
    </message>
    <message>
        <source>These values were left as they are. The list has been copied to the clipboard.</source>
        <translation>Ces valeurs sont restées telles quelles. La liste a été copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Just do Ctrl-V or Paste to copy the text. You can write us at the address below, the missing names and we will include them in the reference database.</source>
        <translation>Faites Ctrl-V ou Coller pour reprendre le texte. Envoyez-nous les noms manquants à l&apos;adresse ci-dessous : nous les ajouterons à la base de référence.</translation>
    </message>
    <message>
        <source>&lt; A new reference database can be downloaded</source>
        <translation>&lt; Une nouvelle base de référence peut être téléchargée</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
</context>
<context>
    <name>quorlin::TCompositionMappingForm</name>
    <message>
        <source>The field takes</source>
        <translation>Le champ reçoit</translation>
    </message>
    <message>
        <source>One of the choice in decreasing importance</source>
        <translation>Un seul des choix, par importance décroissante</translation>
    </message>
    <message>
        <source>All of the choices with delimiter (provided data exist) </source>
        <translation>Tous les choix renseignés, avec un séparateur</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Check to show a field
in the tag</source>
        <translation>Cochez un élément pour
le mettre dans le tag</translation>
    </message>
    <message>
        <source>Drag within the list
to change the order</source>
        <translation>Faites glisser dans la liste
pour changer l&apos;ordre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Clear choices</source>
        <translation>Effacer les choix</translation>
    </message>
    <message>
        <source>Catalog number or Opus</source>
        <translation>Numéro de catalogue ou opus</translation>
    </message>
    <message>
        <source>Catalog number / Opus (both)</source>
        <translation>Numéro de catalogue / opus (les deux)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The delimiter must be not null</source>
        <translation>Le séparateur ne doit pas être vide</translation>
    </message>
    <message>
        <source>The delimiter cannot contain &quot;]&quot;</source>
        <translation>Le séparateur ne peut pas contenir « ] »</translation>
    </message>
    <message>
        <source>You must check at least one element</source>
        <translation>Cochez au moins un élément</translation>
    </message>
</context>
<context>
    <name>quorlin::TCoverView</name>
    <message>
        <source>Album cover</source>
        <translation>Pochette de l&apos;album</translation>
    </message>
    <message>
        <source>No cover</source>
        <translation>Pas de pochette</translation>
    </message>
    <message>
        <source>Export Cover</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The cover cannot be saved as %1</source>
        <translation>La pochette ne peut pas être enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TEditManyFilesInfoForm</name>
    <message>
        <source>Double-click for total number of tracks</source>
        <translation>Double-cliquez pour le nombre total de pistes</translation>
    </message>
    <message>
        <source>Only the ticked fields will be written. Tracks selected: %1</source>
        <translation>Seuls les champs cochés seront écrits. Pistes sélectionnées : %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TEditOneFilesInfoForm</name>
    <message>
        <source>Edit Multiple Files</source>
        <translation>Modifier plusieurs fichiers</translation>
    </message>
    <message>
        <source>Write with 4 digits like 1984</source>
        <translation>Écrivez 4 chiffres, comme 1984</translation>
    </message>
    <message>
        <source>Double-click for 1 of 1</source>
        <translation>Double-cliquez pour 1 sur 1</translation>
    </message>
    <message>
        <source>Double-Click to set to CD 1 of 1</source>
        <translation>Double-cliquez pour CD 1 sur 1</translation>
    </message>
    <message>
        <source>Look up in the reference database (Quorlin Clean)</source>
        <translation>Chercher dans la base de référence (Quorlin Clean)</translation>
    </message>
    <message>
        <source>Album Artists: Quorlin Clean</source>
        <translation>Artistes de l&apos;album : Quorlin Clean</translation>
    </message>
    <message>
        <source>Choose from the flavor&apos;s list</source>
        <translation>Choisir dans la liste du profil</translation>
    </message>
    <message>
        <source>Choose among the library&apos;s values</source>
        <translation>Choisir parmi les valeurs de la bibliothèque</translation>
    </message>
    <message>
        <source>Import album cover from a graphic file </source>
        <translation>Importer la pochette depuis un fichier image</translation>
    </message>
    <message>
        <source>Import Cover</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Delete Cover</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy Cover</source>
        <translation>Copier du web</translation>
    </message>
    <message>
        <source>Copy from URL location</source>
        <translation>Copier depuis une adresse web</translation>
    </message>
    <message>
        <source>Double-click to paste cover from URL</source>
        <translation>Double-cliquez pour coller la pochette d&apos;une adresse web</translation>
    </message>
    <message>
        <source>To delete an embedded album cover (if any), edit the &quot;Picture file path&quot; field and leave it blank</source>
        <translation>Pour supprimer une pochette intégrée, modifiez le champ « Chemin du fichier image » et laissez-le vide</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Custom tags</source>
        <translation>Tags personnalisés</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Shift+Enter</source>
        <translation>Maj+Entrée</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>First copy the web address of a picture to the clipboard.</source>
        <translation>Copiez d&apos;abord l&apos;adresse web d&apos;une image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>cannot be just &quot;*&quot;</source>
        <translation>ne peut pas être seulement « * »</translation>
    </message>
    <message>
        <source>First select a composer</source>
        <translation>Choisissez d&apos;abord un compositeur</translation>
    </message>
    <message>
        <source>Cat. #</source>
        <translation>N° de cat.</translation>
    </message>
    <message>
        <source>The cover could not be downloaded:</source>
        <translation>La pochette n&apos;a pu être téléchargée :</translation>
    </message>
    <message>
        <source>The address must lead to a picture itself, not to a page that shows it. You may also save the picture and use &quot;Import Cover&quot;.</source>
        <translation>L&apos;adresse doit mener à l&apos;image elle-même, non à une page qui la montre. Vous pouvez aussi enregistrer l&apos;image et utiliser « Importer ».</translation>
    </message>
</context>
<context>
    <name>quorlin::TFieldEdit</name>
    <message>
        <source>Write this field into all the selected tracks</source>
        <translation>Écrire ce champ dans toutes les pistes sélectionnées</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileSInfoLoopForm</name>
    <message>
        <source>This file cannot be read: %1</source>
        <translation>Ce fichier est illisible : %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TFilesInfoForm</name>
    <message>
        <source>All tags</source>
        <translation>Tous les tags</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Audio Tags</source>
        <translation>Tags audio</translation>
    </message>
    <message>
        <source>Custom Tags &amp;&amp; Album Cover</source>
        <translation>Tags personnalisés et pochette</translation>
    </message>
    <message>
        <source>Custom Tags, File Specifications &amp;&amp; Picture</source>
        <translation>Tags personnalisés, fichier et image</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Title or Movement</source>
        <translation>Titre ou mouvement</translation>
    </message>
    <message>
        <source>Period or Style</source>
        <translation>Époque ou style</translation>
    </message>
    <message>
        <source>Album Artists / Performers</source>
        <translation>Artistes de l&apos;album / interprètes</translation>
    </message>
    <message>
        <source>CD #</source>
        <translation>CD n°</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Audio Specs.</source>
        <translation>Spéc. audio</translation>
    </message>
    <message>
        <source>Picture file path</source>
        <translation>Chemin du fichier image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>File size (Kb)</source>
        <translation>Taille (Ko)</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>File date</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Mono/stereo</source>
        <translation>Mono/stéréo</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Dernier accès</translation>
    </message>
</context>
<context>
    <name>quorlin::TLanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Nickname enclosed in</source>
        <translation>Surnom entouré de</translation>
    </message>
    <message>
        <source>Album Artists format</source>
        <translation>Format des artistes de l&apos;album</translation>
    </message>
    <message>
        <source>Last name, First name [Role]</source>
        <translation>Nom, Prénom [Rôle]</translation>
    </message>
    <message>
        <source>First name Last name [Role]</source>
        <translation>Prénom Nom [Rôle]</translation>
    </message>
    <message>
        <source>Replace &quot;&amp;&amp;&quot; by the word &quot;and&quot; or &quot;et&quot; or &quot;und&quot; or &quot;e&quot;</source>
        <translation>Remplacer « &amp;&amp; » par le mot « and », « et », « und » ou « e »</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Check to show a field
in the compositions</source>
        <translation>Cochez un élément pour
l&apos;afficher dans les compositions</translation>
    </message>
    <message>
        <source>Delimiters</source>
        <translation>Séparateurs</translation>
    </message>
    <message>
        <source>Performers</source>
        <translation>Interprètes</translation>
    </message>
</context>
<context>
    <name>quorlin::TNumberPage</name>
    <message>
        <source>When a catalog ranges</source>
        <translation>Selon l&apos;étendue du catalogue</translation>
    </message>
    <message>
        <source>When Opus ranges</source>
        <translation>Selon l&apos;étendue des opus</translation>
    </message>
    <message>
        <source>When the ranking number ranges</source>
        <translation>Selon l&apos;étendue des numéros</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Blank space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Leading characters</source>
        <translation>Caractères de remplissage</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>symbol followed by blank space</source>
        <translation>symbole suivi d&apos;une espace</translation>
    </message>
    <message>
        <source>no separator</source>
        <translation>sans séparateur</translation>
    </message>
    <message>
        <source>followed by a &quot;.&quot; and a blank space</source>
        <translation>suivi d&apos;un point et d&apos;une espace</translation>
    </message>
    <message>
        <source>followed by a &quot;.&quot;</source>
        <translation>suivi d&apos;un point</translation>
    </message>
    <message>
        <source>followed by a blank space</source>
        <translation>suivi d&apos;une espace</translation>
    </message>
    <message>
        <source>%1: Set &quot;How many&quot; to %2, as in %3</source>
        <translation>%1 : réglez la largeur sur %2, comme dans %3</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>Numbers of one width sort in their true order.</source>
        <translation>Des nombres de même largeur se trient dans le bon ordre.</translation>
    </message>
</context>
<context>
    <name>quorlin::TPartOrderList</name>
    <message>
        <source>Elements of a Composition</source>
        <translation>Éléments d&apos;une composition</translation>
    </message>
    <message>
        <source>Drag and drop to change order</source>
        <translation>Glissez-déposez pour changer l&apos;ordre</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanCompositionsForm</name>
    <message>
        <source>Total: %L1</source>
        <translation>Total : %L1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanRootForm</name>
    <message>
        <source>Original search word:</source>
        <translation>Texte recherché :</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Arrêter le nettoyage</translation>
    </message>
    <message>
        <source>Skip choice</source>
        <translation>Ignorer ce choix</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Choice to be applied to all tracks</source>
        <translation>Appliquer le choix à toutes les pistes</translation>
    </message>
    <message>
        <source>Choice to be applied to selected tracks only</source>
        <translation>Appliquer aux seules pistes sélectionnées</translation>
    </message>
    <message>
        <source>Group by album</source>
        <translation>Grouper par album</translation>
    </message>
    <message>
        <source>CD/Track</source>
        <translation>CD/Piste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is checked but not given to every track.
Give it to the tracks that have no choice?</source>
        <translation>« %1 » est coché mais n’est pas donné à toutes les pistes.
Le donner aux pistes qui n’ont pas de choix ?</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanSimpleRequest</name>
    <message>
        <source>The reference database cannot be read</source>
        <translation>La base de référence est illisible</translation>
    </message>
    <message>
        <source>Unknown composer</source>
        <translation>Compositeur inconnu</translation>
    </message>
    <message>
        <source>No catalog of compositions for this composer</source>
        <translation>Pas de catalogue de compositions pour ce compositeur</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanStatusCollector</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Unknown composer</source>
        <translation>Compositeur inconnu</translation>
    </message>
    <message>
        <source>Sorry, we do not have his catalog of composition yet</source>
        <translation>Désolé, nous n&apos;avons pas encore le catalogue de ses œuvres</translation>
    </message>
</context>
<context>
    <name>quorlin::TQCleanUserSettingsViewForm</name>
    <message>
        <source>Your Quorlin Settings</source>
        <translation>Vos réglages Quorlin</translation>
    </message>
    <message>
        <source>You have no saved settings yet. &quot;Save as&quot; keeps the current ones under a name.</source>
        <translation>Vous n&apos;avez pas encore de réglages enregistrés. « Enregistrer sous » conserve les réglages actuels sous un nom.</translation>
    </message>
    <message>
        <source>You are going to delete</source>
        <translation>Vous allez supprimer</translation>
    </message>
    <message>
        <source>The settings could not be deleted.</source>
        <translation>Les réglages n&apos;ont pas pu être supprimés.</translation>
    </message>
</context>
<context>
    <name>quorlin::TReferenceTables</name>
    <message>
        <source>The reference data comes from an earlier version and lacks the table %1. Start the program again to bring it in; the reference data&apos;s other rows stay as they are.</source>
        <translation>Les données de référence viennent d&apos;une version antérieure et n&apos;ont pas la table %1. Relancez le programme pour l&apos;ajouter ; les autres lignes des données de référence restent telles quelles.</translation>
    </message>
</context>
<context>
    <name>quorlin::TSaveQCleansettingsForm</name>
    <message>
        <source>Saving Quorlin Clean settings</source>
        <translation>Enregistrement des réglages de Quorlin Clean</translation>
    </message>
    <message>
        <source>Name of the settings to be saved</source>
        <translation>Nom des réglages à enregistrer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The settings name cannot be blank</source>
        <translation>Le nom des réglages ne peut pas être vide</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTagCleaner2</name>
    <message>
        <source>The cleaning has stopped, because the reference data cannot be read.</source>
        <translation>Le nettoyage s&apos;est arrêté, car la base de référence est illisible.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTonalityPage</name>
    <message>
        <source>E♭ &amp;&amp; Major</source>
        <translation>Mi♭ et majeur</translation>
    </message>
    <message>
        <source>F♯ &amp;&amp; Minor</source>
        <translation>Fa♯ et mineur</translation>
    </message>
    <message>
        <source>Choose the row that shows a key the way you want it. One choice holds for major and minor keys, in whichever language the titles are.</source>
        <translation>Choisissez la ligne qui présente la tonalité comme vous le souhaitez. Le même choix vaut pour le majeur et le mineur, quelle que soit la langue des titres.</translation>
    </message>
    <message>
        <source>Full words</source>
        <translation>En toutes lettres</translation>
    </message>
    <message>
        <source>Abrev. with 1 dash</source>
        <translation>Abrégé, 1 tiret</translation>
    </message>
    <message>
        <source>Abrev. with 2 dashes</source>
        <translation>Abrégé, 2 tirets</translation>
    </message>
    <message>
        <source>Symbol ♭abrev. 1 space</source>
        <translation>Symbole ♭, abrégé, 1 espace</translation>
    </message>
    <message>
        <source>Symbol ♭1 dash full word</source>
        <translation>Symbole ♭, 1 tiret, mot entier</translation>
    </message>
    <message>
        <source>Symbol ♭abrev. with dashes</source>
        <translation>Symbole ♭, abrégé, avec tirets</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
</TS>
