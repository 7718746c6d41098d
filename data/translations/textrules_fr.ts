<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TActionListPage</name>
    <message>
        <source>Metadata</source>
        <translation>Métadonnée</translation>
    </message>
    <message>
        <source>Action list</source>
        <translation>Liste d&apos;actions</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Monter l&apos;action</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Descendre l&apos;action</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Retrieve actions</source>
        <translation>Rappeler des actions</translation>
    </message>
    <message>
        <source>Save actions</source>
        <translation>Enregistrer les actions</translation>
    </message>
    <message>
        <source>View list</source>
        <translation>Voir la liste</translation>
    </message>
    <message>
        <source>The action list is empty</source>
        <translation>La liste d&apos;actions est vide</translation>
    </message>
    <message>
        <source>The actions could not be saved in %1</source>
        <translation>Les actions n&apos;ont pas pu être enregistrées dans %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TActionsPickForm</name>
    <message>
        <source>Delete record(s)?</source>
        <translation>Supprimer les éléments cochés ?</translation>
    </message>
    <message>
        <source>Some actions could not be deleted.</source>
        <translation>Certaines actions n&apos;ont pas pu être supprimées.</translation>
    </message>
</context>
<context>
    <name>quorlin::TActionsViewForm</name>
    <message>
        <source>Saved actions</source>
        <translation>Actions enregistrées</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorlin::TAddSpaceFrame</name>
    <message>
        <source>Blank spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Around punctuation</source>
        <translation>Autour de la ponctuation</translation>
    </message>
    <message>
        <source>Around specific characters</source>
        <translation>Autour de certains caractères</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Around</source>
        <translation>Autour</translation>
    </message>
    <message>
        <source>BLANK SPACES &gt; Add</source>
        <translation>ESPACES &gt; Ajouter</translation>
    </message>
    <message>
        <source>Add where</source>
        <translation>Où ajouter</translation>
    </message>
</context>
<context>
    <name>quorlin::TAddTextFrame</name>
    <message>
        <source>ADD &gt; Text</source>
        <translation>AJOUTER &gt; Texte</translation>
    </message>
</context>
<context>
    <name>quorlin::TClipboardFrame</name>
    <message>
        <source>Text to insert</source>
        <translation>Texte à insérer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Offset %1 character(s)</source>
        <translation>Décalage de %1 caractère(s)</translation>
    </message>
    <message>
        <source>ADD &gt; Clipboard</source>
        <translation>AJOUTER &gt; Presse-papiers</translation>
    </message>
</context>
<context>
    <name>quorlin::TDelSpaceFrame</name>
    <message>
        <source>BLANK SPACES &gt; Delete</source>
        <translation>ESPACES &gt; Supprimer</translation>
    </message>
    <message>
        <source>Delete where</source>
        <translation>Où supprimer</translation>
    </message>
    <message>
        <source>Trim left</source>
        <translation>Rogner à gauche</translation>
    </message>
    <message>
        <source>Trim right</source>
        <translation>Rogner à droite</translation>
    </message>
</context>
<context>
    <name>quorlin::TFunctionsRootFrame</name>
    <message>
        <source>FUNCTIONS</source>
        <translation>FONCTIONS</translation>
    </message>
    <message>
        <source>Function list</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Reverse names: LastName, FirstName to FirstName LastName</source>
        <translation>Inverser les noms : de Nom, Prénom à Prénom Nom</translation>
    </message>
    <message>
        <source>Reverse names: FirstName LastName to LastName, FirstName </source>
        <translation>Inverser les noms : de Prénom Nom à Nom, Prénom</translation>
    </message>
    <message>
        <source>Convert from Numeric to Roman</source>
        <translation>Convertir en chiffres romains</translation>
    </message>
    <message>
        <source>Convert from Roman to Numeric</source>
        <translation>Convertir en chiffres arabes</translation>
    </message>
    <message>
        <source>Translate notes</source>
        <translation>Traduire les tonalités</translation>
    </message>
    <message>
        <source>Number movements</source>
        <translation>Numéroter les mouvements</translation>
    </message>
    <message>
        <source>Pad numbers</source>
        <translation>Compléter les nombres</translation>
    </message>
    <message>
        <source>Add nothing</source>
        <translation>Ne rien ajouter</translation>
    </message>
    <message>
        <source>Add leading 0</source>
        <translation>Ajouter un 0 devant</translation>
    </message>
    <message>
        <source>Add leading blank</source>
        <translation>Ajouter une espace devant</translation>
    </message>
    <message>
        <source>Performer written with role</source>
        <translation>Interprète suivi de son rôle</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Text after</source>
        <translation>Texte après</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Text before</source>
        <translation>Texte avant</translation>
    </message>
    <message>
        <source>Numeral</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>&lt;blank space&gt;</source>
        <translation>&lt;espace&gt;</translation>
    </message>
</context>
<context>
    <name>quorlin::TMovementFormatFrame</name>
    <message>
        <source>Numeral</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Padding character if more than 9</source>
        <translation>Remplissage s&apos;il y en a plus de 9</translation>
    </message>
    <message>
        <source>Add nothing</source>
        <translation>Ne rien ajouter</translation>
    </message>
    <message>
        <source>Add leading zero</source>
        <translation>Ajouter un zéro devant</translation>
    </message>
    <message>
        <source>Add leading blank</source>
        <translation>Ajouter une espace devant</translation>
    </message>
    <message>
        <source>Text before</source>
        <translation>Texte avant</translation>
    </message>
    <message>
        <source>Text after</source>
        <translation>Texte après</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>quorlin::TMovementsPage</name>
    <message>
        <source>Movement tag</source>
        <translation>Tag du mouvement</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Numbered movement</source>
        <translation>Mouvement numéroté</translation>
    </message>
</context>
<context>
    <name>quorlin::TOneTagPage</name>
    <message>
        <source>Metadata</source>
        <translation>Métadonnée</translation>
    </message>
</context>
<context>
    <name>quorlin::TOptionFrame</name>
    <message>
        <source>SEARCH &amp; REPLACE</source>
        <translation>REMPLACER</translation>
    </message>
    <message>
        <source>From text</source>
        <translation>Par texte</translation>
    </message>
    <message>
        <source>From delimiters</source>
        <translation>Par délimiteurs</translation>
    </message>
    <message>
        <source>From position</source>
        <translation>Par position</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSÉRER</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>BLANK SPACES</source>
        <translation>ESPACES</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>FUNCTIONS/FORMULAS</source>
        <translation>FONCTIONS</translation>
    </message>
    <message>
        <source>Funtions</source>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>quorlin::TOptionFrame2Col</name>
    <message>
        <source>COLUMNS</source>
        <translation>COLONNES</translation>
    </message>
    <message>
        <source>Copy or swap</source>
        <translation>Copier ou échanger</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>CHERCHER</translation>
    </message>
    <message>
        <source>From text</source>
        <translation>Par texte</translation>
    </message>
    <message>
        <source>From delimiters</source>
        <translation>Par délimiteurs</translation>
    </message>
    <message>
        <source>From position</source>
        <translation>Par position</translation>
    </message>
</context>
<context>
    <name>quorlin::TParameterFrame</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Add at front</source>
        <translation>Ajouter au début</translation>
    </message>
    <message>
        <source>Add at end</source>
        <translation>Ajouter à la fin</translation>
    </message>
    <message>
        <source>Replace all text</source>
        <translation>Remplacer tout le texte</translation>
    </message>
</context>
<context>
    <name>quorlin::TPickGroupForm</name>
    <message>
        <source>Which group do you want to convert?</source>
        <translation>Quel groupe voulez-vous convertir ?</translation>
    </message>
    <message>
        <source>Apply this choice to all items</source>
        <translation>Appliquer ce choix à tous les éléments</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorlin::TPositionTexRootFrame</name>
    <message>
        <source>SEARCH &gt; From position</source>
        <translation>CHERCHER &gt; Par position</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length %1 &gt; offset %2 character(s) from %3</source>
        <translation>Longueur %1 &gt; décalage de %2 caractère(s), depuis : %3</translation>
    </message>
</context>
<context>
    <name>quorlin::TRootOptionFrame</name>
    <message>
        <source>Kind of rule</source>
        <translation>Type de règle</translation>
    </message>
    <message>
        <source>Save to actions list</source>
        <translation>Ajouter à la liste d&apos;actions</translation>
    </message>
</context>
<context>
    <name>quorlin::TSaveActionsForm</name>
    <message>
        <source>Saving actions...</source>
        <translation>Enregistrement des actions…</translation>
    </message>
    <message>
        <source>Replace all the actions by the new ones</source>
        <translation>Remplacer toutes les actions par les nouvelles</translation>
    </message>
    <message>
        <source>Name of the action chapter to be saved</source>
        <translation>Nom du chapitre d&apos;actions à enregistrer</translation>
    </message>
    <message>
        <source>Append the new actions to the existing ones</source>
        <translation>Ajouter les nouvelles actions aux anciennes</translation>
    </message>
    <message>
        <source>If the chapter exists, what to do with the previous actions</source>
        <translation>Si le chapitre existe, que faire de ses actions</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>The chapter name cannot be blank</source>
        <translation>Le nom du chapitre ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>quorlin::TSearchRootFrame</name>
    <message>
        <source>Text to find</source>
        <translation>Texte à chercher</translation>
    </message>
    <message>
        <source>Kind of search</source>
        <translation>Type de recherche</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Wildcards with ? and *</source>
        <translation>Jokers ? et *</translation>
    </message>
    <message>
        <source>RegEx</source>
        <translation>RegEx</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Find (Quorlin RegEx)</source>
        <translation>Chercher (RegEx Quorlin)</translation>
    </message>
    <message>
        <source>Tonality</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>WoO (without Opus)</source>
        <translation>WoO (sans opus)</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Catalog initials</source>
        <translation>Initiales du catalogue</translation>
    </message>
    <message>
        <source>SEARCH &gt; Text</source>
        <translation>CHERCHER &gt; Texte</translation>
    </message>
</context>
<context>
    <name>quorlin::TSearchTextFrame</name>
    <message>
        <source>SEARCH &gt; From text</source>
        <translation>CHERCHER &gt; Par texte</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>(0 = All)</source>
        <translation>(0 = toutes)</translation>
    </message>
</context>
<context>
    <name>quorlin::TSearchingFrame</name>
    <message>
        <source>If the text is found</source>
        <translation>Si le texte est trouvé</translation>
    </message>
    <message>
        <source>Replace by</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Click to indicate a new line </source>
        <translation>Cliquez pour indiquer un saut de ligne</translation>
    </message>
    <message>
        <source>offset %1 character(s)</source>
        <translation>décalage de %1 caractère(s)</translation>
    </message>
    <message>
        <source>%1 position</source>
        <translation>position : %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TSplitRootFrame</name>
    <message>
        <source>SEARCH &gt; For words or delimiters</source>
        <translation>CHERCHER &gt; Mots ou délimiteurs</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Séparé par</translation>
    </message>
    <message>
        <source>Delimited by</source>
        <translation>Délimité par</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Part to consider</source>
        <translation>Partie à prendre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Delimiters</source>
        <translation>Délimiteurs</translation>
    </message>
    <message>
        <source>Include delimiter</source>
        <translation>Inclure les délimiteurs</translation>
    </message>
    <message>
        <source>Occurrence</source>
        <translation>Occurrence</translation>
    </message>
</context>
<context>
    <name>quorlin::TSwapFrame</name>
    <message>
        <source>COLUMNS &gt; Copy or swap</source>
        <translation>COLONNES &gt; Copier ou échanger</translation>
    </message>
    <message>
        <source>Entire text</source>
        <translation>Texte entier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
</context>
<context>
    <name>quorlin::TTextProc2ColFrame</name>
    <message>
        <source>If the text is found</source>
        <translation>Si le texte est trouvé</translation>
    </message>
    <message>
        <source>Copy only</source>
        <translation>Copier seulement</translation>
    </message>
    <message>
        <source>Cut &amp; Paste</source>
        <translation>Couper et coller</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Add delimiter?</source>
        <translation>Ajouter un délimiteur ?</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Vider la source</translation>
    </message>
    <message>
        <source>Delete target</source>
        <translation>Vider la cible</translation>
    </message>
</context>
<context>
    <name>quorlin::TTextProcForm</name>
    <message>
        <source>Text processing</source>
        <translation>Traitement de texte</translation>
    </message>
    <message>
        <source>Format 1 tag</source>
        <translation>Formater 1 tag</translation>
    </message>
    <message>
        <source>Operations with 2 tags</source>
        <translation>Opérations sur 2 tags</translation>
    </message>
    <message>
        <source>Numbering movements</source>
        <translation>Numérotation des mouvements</translation>
    </message>
    <message>
        <source>Save metadata</source>
        <translation>Enregistrer les métadonnées</translation>
    </message>
    <message>
        <source>Choose a function first.</source>
        <translation>Choisissez d&apos;abord une fonction.</translation>
    </message>
    <message>
        <source>Action list</source>
        <translation>Liste d&apos;actions</translation>
    </message>
    <message>
        <source>The actions could not be saved in %1</source>
        <translation>Les actions n&apos;ont pas pu être enregistrées dans %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TTextProcPage</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Valeur modifiée</translation>
    </message>
</context>
<context>
    <name>quorlin::TTwoTagsPage</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
</TS>
