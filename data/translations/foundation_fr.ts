<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TAboutBox</name>
    <message>
        <source>%1 (Version: %2)</source>
        <translation>%1 (version %2)</translation>
    </message>
    <message>
        <source>For collectors of classical music</source>
        <translation>Pour les collectionneurs de musique classique</translation>
    </message>
</context>
<context>
    <name>quorlin::TCommands</name>
    <message>
        <source>Desktop look</source>
        <translation>Apparence du bureau</translation>
    </message>
</context>
<context>
    <name>quorlin::TDMTrans</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Activating</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>add</source>
        <translation>ajouter</translation>
    </message>
    <message>
        <source>Adding folders</source>
        <translation>Ajout de dossiers</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Bad query format</source>
        <translation>Format de requête incorrect</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Change keyboard language</source>
        <translation>Changer la langue du clavier</translation>
    </message>
    <message>
        <source>Select the columns you want visible</source>
        <translation>Choisissez les colonnes à afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closing tables</source>
        <translation>Fermeture des tables</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deactivating</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>Looking for</source>
        <translation>Recherche de</translation>
    </message>
    <message>
        <source>Please look at the Error log</source>
        <translation>Veuillez consulter le journal des erreurs</translation>
    </message>
    <message>
        <source>The procedure was stopped</source>
        <translation>La procédure a été arrêtée</translation>
    </message>
    <message>
        <source>%d out of %d</source>
        <translation>%d sur %d</translation>
    </message>
    <message>
        <source>none out of %d</source>
        <translation>aucun sur %d</translation>
    </message>
    <message>
        <source>Do you want to modify settings?</source>
        <translation>Voulez-vous modifier les réglages ?</translation>
    </message>
    <message>
        <source>Would you like to upgrade</source>
        <translation>Voulez-vous faire la mise à jour</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No CD drives found</source>
        <translation>Aucun lecteur de CD trouvé</translation>
    </message>
    <message>
        <source>Does not exist</source>
        <translation>N&apos;existe pas</translation>
    </message>
    <message>
        <source>No libraries connected</source>
        <translation>Aucune bibliothèque connectée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>not case sensitive</source>
        <translation>sans distinction de casse</translation>
    </message>
    <message>
        <source>not files</source>
        <translation>pas des fichiers</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>is not installed</source>
        <translation>n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>out of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Page %d sur %d</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Do you want to proceed?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>retirer</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>scanning the directories</source>
        <translation>parcours des dossiers</translation>
    </message>
    <message>
        <source>Search syntax</source>
        <translation>Syntaxe de recherche</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>These directories</source>
        <translation>Ces dossiers</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indéfini</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Format inconnu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cannot save your settings</source>
        <translation>Impossible d&apos;enregistrer vos réglages</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorlin::TDMTransQuorlin</name>
    <message>
        <source>Missing metadata in column &lt;%s&gt; for title &quot;%s&quot;</source>
        <translation>Métadonnée manquante dans la colonne &lt;%s&gt; pour le titre « %s »</translation>
    </message>
    <message>
        <source>Pick Available Flavors</source>
        <translation>Choisir parmi les profils disponibles</translation>
    </message>
    <message>
        <source>To configure the composition format, click</source>
        <translation>Pour configurer le format des compositions, cliquez sur</translation>
    </message>
    <message>
        <source>Main Menu &gt; Settings &gt; Quorlin Clean</source>
        <translation>Menu principal &gt; Paramètres &gt; Quorlin Clean</translation>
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
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artistes</translation>
    </message>
    <message>
        <source>Very Bad Tracks</source>
        <translation>Très mauvaises pistes</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Composers</source>
        <translation>Compositeurs</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Compositions</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Jazz or other</source>
        <translation>Jazz ou autre</translation>
    </message>
    <message>
        <source>In order to import more conveniently folders in this application,</source>
        <translation>Pour importer plus commodément des dossiers dans cette application,</translation>
    </message>
    <message>
        <source>Warning!
There are codes having 2 descriptions:
A single code should have one unique name assigned to it, else the selection will include both.
You can change the text to correct this.</source>
        <translation>Attention !
Certains codes ont 2 descriptions :
Un code ne doit porter qu&apos;un seul nom, sinon la sélection comprendra les deux.
Vous pouvez modifier le texte pour y remédier.</translation>
    </message>
    <message>
        <source>Warning!
This code is already in use in this &quot;Flavor&quot; pick list:
A single code should have one unique name assigned to it, else the selection will include both.
We will revert back to the original pick list value.</source>
        <translation>Attention !
Ce code est déjà utilisé dans la liste de ce profil :
Un code ne doit porter qu&apos;un seul nom, sinon la sélection comprendra les deux.
La valeur d&apos;origine de la liste va être rétablie.</translation>
    </message>
    <message>
        <source>you can also add easily</source>
        <translation>vous pouvez aussi ajouter facilement des</translation>
    </message>
    <message>
        <source>by &quot;Dragging &amp; Dropping&quot; from the file explorer, some selected directories.</source>
        <translation>par « glisser-déposer » depuis le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>You have %d tracks to process</source>
        <translation>Vous avez %d pistes à traiter</translation>
    </message>
    <message>
        <source>Sorry! Please %s %d %s</source>
        <translation>Désolé ! Veuillez %s %d %s</translation>
    </message>
    <message>
        <source>You must choose a maximum of %d %s</source>
        <translation>Vous devez choisir au plus %d %s</translation>
    </message>
    <message>
        <source>Version &lt;B&gt;%s&lt;/B&gt; is available! Main features include:</source>
        <translation>La version &lt;B&gt;%s&lt;/B&gt; est disponible ! Principales nouveautés :</translation>
    </message>
    <message>
        <source>Quorlin Clean is up to date!</source>
        <translation>Quorlin Clean est à jour !</translation>
    </message>
    <message>
        <source>A new version of Quorlin Clean is available!</source>
        <translation>Une nouvelle version de Quorlin Clean est disponible !</translation>
    </message>
    <message>
        <source>The order of the track numbers in the data grid, has to be the &lt;B&gt;same&lt;/B&gt; (01, 02, 03..) as the order of the track numbers in the CD content panel of the external data source (FreeDB, Amazon, etc.).</source>
        <translation>L&apos;ordre des numéros de piste dans la grille doit être le &lt;B&gt;même&lt;/B&gt; (01, 02, 03…) que dans le panneau du CD de la source de données externe (FreeDB, Amazon, etc.).</translation>
    </message>
    <message>
        <source>The compositions will be listed with the format of the Quorlin Clean settings</source>
        <translation>Les compositions sont présentées dans le format des réglages de Quorlin Clean</translation>
    </message>
    <message>
        <source>To list compositions which the word contain &quot;Piano&quot;, type &quot;piano&quot;</source>
        <translation>Pour lister les compositions contenant le mot « Piano », tapez « piano »</translation>
    </message>
    <message>
        <source>To list all, leave blank</source>
        <translation>Pour tout lister, laissez le champ vide</translation>
    </message>
    <message>
        <source>To list people/ensembles which contain the word &quot;Berlin&quot;, type &quot;berlin&lt;B&gt;*&lt;/B&gt;&quot;</source>
        <translation>Pour lister les personnes ou ensembles contenant le mot « Berlin », tapez « berlin&lt;B&gt;*&lt;/B&gt; »</translation>
    </message>
    <message>
        <source>To list people/ensembles which name starts with &quot;Ba&quot;, write &quot;ba&quot;</source>
        <translation>Pour lister les personnes ou ensembles dont le nom commence par « Ba », tapez « ba »</translation>
    </message>
    <message>
        <source>NickName</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Sans note</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>performer</source>
        <translation>interprète</translation>
    </message>
    <message>
        <source>performers</source>
        <translation>interprètes</translation>
    </message>
    <message>
        <source>Period or style</source>
        <translation>Période ou style</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>étoiles</translation>
    </message>
    <message>
        <source>Name, title or movement</source>
        <translation>Nom, titre ou mouvement</translation>
    </message>
    <message>
        <source>Tonality</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Track #</source>
        <translation>N° de piste</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileScanner</name>
    <message>
        <source>These could not be read and were left out:</source>
        <translation>Ces éléments sont illisibles et ont été ignorés :</translation>
    </message>
</context>
<context>
    <name>quorlin::TFileScannerIOUtils</name>
    <message>
        <source>%1, in the folder %2</source>
        <translation>%1, dans le dossier %2</translation>
    </message>
    <message>
        <source>These file names are not valid UTF-8, so their files cannot be read. Rename them and try again:</source>
        <translation>Ces noms de fichier ne sont pas en UTF-8 valide : leurs fichiers ne peuvent pas être lus. Renommez-les et réessayez :</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8: rename it and try again</source>
        <translation>le nom n&apos;est pas en UTF-8 valide : renommez-le et réessayez</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>quorlin::TMainFormBase</name>
    <message>
        <source>The settings file cannot be read, so no setting will be kept. Repair it, or remove it to start afresh:
%1</source>
        <translation>Le fichier de réglages est illisible : aucun réglage ne sera conservé. Réparez-le, ou supprimez-le pour repartir de zéro :
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Quorlin data folder</source>
        <translation>Dossier de données de Quorlin</translation>
    </message>
    <message>
        <source>Lan&amp;guages</source>
        <translation>Lan&amp;gues</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>quorlin::TMemoDisplayForm</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>quorlin::TMemoMessageForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorlin::TMyDates</name>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>quorlin::TPrograms</name>
    <message>
        <source>Cannot start %1</source>
        <translation>Impossible de lancer %1</translation>
    </message>
    <message>
        <source>A folder with &quot;|&quot; or a control character in its path cannot be scanned. Rename it, or choose the folder above it.</source>
        <translation>Un dossier dont le chemin contient « | » ou un caractère de contrôle ne peut pas être analysé. Renommez-le ou choisissez le dossier parent.</translation>
    </message>
    <message>
        <source>No web browser could open the help.</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>It is in the file:</source>
        <translation>Elle se trouve dans le fichier :</translation>
    </message>
    <message>
        <source>No program of the desktop could show the folder:</source>
        <translation>Aucun programme du bureau n&apos;a pu afficher le dossier :</translation>
    </message>
    <message>
        <source>No web browser could open the page:</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir la page :</translation>
    </message>
</context>
<context>
    <name>quorlin::TQuorlinMessages</name>
    <message>
        <source>Tip!</source>
        <translation>Astuce !</translation>
    </message>
    <message>
        <source>Loading Quorlin Tagger</source>
        <translation>Lancement de Quorlin Tagger</translation>
    </message>
    <message>
        <source>After fixing your metadata in the Quorlin Tagger, do not forget to refresh this library to see your changes reflected.</source>
        <translation>Après avoir corrigé vos métadonnées dans Quorlin Tagger, n&apos;oubliez pas d&apos;actualiser cette bibliothèque pour y voir vos modifications.</translation>
    </message>
    <message>
        <source>Please click in the Tagger: &lt;B&gt;Main menu &gt; Library &gt; Refresh all tracks in a library&lt;/B&gt; or the corresponding icon.</source>
        <translation>Dans le Tagger, cliquez sur &lt;B&gt;Menu principal &gt; Bibliothèque &gt; Actualiser toutes les pistes dans une bibliothèque&lt;/B&gt; ou sur l&apos;icône correspondante.</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Would you like to upgrade?</source>
        <translation>Voulez-vous faire la mise à jour ?</translation>
    </message>
</context>
<context>
    <name>quorlin::TQuorlinUtils</name>
    <message>
        <source>This service is not set up. Fill in the setting &quot;%1&quot; in the file
%2</source>
        <translation>Ce service n&apos;est pas configuré. Renseignez le réglage « %1 » dans le fichier
%2</translation>
    </message>
    <message>
        <source>The previous library path was:
%1

You changed it to:
%2

Do you want to save
%2
as the new library path?</source>
        <translation>Le chemin de la bibliothèque était :
%1

Vous l&apos;avez remplacé par :
%2

Voulez-vous enregistrer
%2
comme nouveau chemin de la bibliothèque ?</translation>
    </message>
    <message>
        <source>File %1 Exists
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Could not Delete File %1
Export canceled</source>
        <translation>Impossible de supprimer le fichier %1
Export annulé</translation>
    </message>
</context>
<context>
    <name>quorlin::TScanFilesForLibraryForm</name>
    <message>
        <source>Select directories and audio formats</source>
        <translation>Choisir les dossiers et les formats audio</translation>
    </message>
    <message>
        <source>Drag the selected directory below or click the &lt;Add to the list&gt; button (above)</source>
        <translation>Faites glisser le dossier sélectionné vers le bas ou cliquez sur le bouton « Ajouter à la liste » (ci-dessus)</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>Add directory to the list</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Add to the list below a selected directory</source>
        <translation>Ajouter le dossier sélectionné à la liste ci-dessous</translation>
    </message>
    <message>
        <source>Parent directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation>Remonter au dossier parent</translation>
    </message>
    <message>
        <source>Explore directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Clear choices</source>
        <translation>Effacer les choix</translation>
    </message>
    <message>
        <source>Clear bottom list</source>
        <translation>Vider la liste du bas</translation>
    </message>
    <message>
        <source>Remove directory from list</source>
        <translation>Retirer le dossier de la liste</translation>
    </message>
    <message>
        <source>Clear entire directory list</source>
        <translation>Vider la liste des dossiers</translation>
    </message>
    <message>
        <source>Paste directory from clipboard</source>
        <translation>Coller un dossier depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Folders to scan</source>
        <translation>Dossiers à analyser</translation>
    </message>
    <message>
        <source>Drag folders here, or select one above and add it to the list</source>
        <translation>Faites glisser des dossiers ici, ou sélectionnez-en un ci-dessus et ajoutez-le à la liste</translation>
    </message>
    <message>
        <source>Put the list of folders you want to scan in the panel right below - The sub-folders will be included in the scan</source>
        <translation>Placez ci-dessous les dossiers à analyser ; leurs sous-dossiers seront inclus</translation>
    </message>
    <message>
        <source>%1
is already in your list</source>
        <translation>%1
est déjà dans votre liste</translation>
    </message>
    <message>
        <source>%1: Directory not valid</source>
        <translation>%1 : dossier non valide</translation>
    </message>
    <message>
        <source>Please, select only directories
Files are ignored</source>
        <translation>Ne choisissez que des dossiers
Les fichiers sont ignorés</translation>
    </message>
    <message>
        <source>You need to choose at least one audio format</source>
        <translation>Choisissez au moins un format audio</translation>
    </message>
    <message>
        <source>The list of folders to scan is empty</source>
        <translation>La liste des dossiers à analyser est vide</translation>
    </message>
    <message>
        <source>Click the button on the right to remove one line</source>
        <translation>Cliquez sur le bouton de droite pour retirer la ligne</translation>
    </message>
    <message>
        <source>To remove a directory from the list, click on the red cross button to the right</source>
        <translation>Pour retirer un dossier de la liste, cliquez sur la croix rouge à sa droite</translation>
    </message>
</context>
<context>
    <name>quorlin::TShellPickForm</name>
    <message>
        <source>Pick a Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Make New Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Paste Folder Name</source>
        <translation>Coller le nom d&apos;un dossier</translation>
    </message>
    <message>
        <source>Selected folder</source>
        <translation>Dossier sélectionné</translation>
    </message>
    <message>
        <source>Make new folder under %1</source>
        <translation>Créer un dossier dans %1</translation>
    </message>
    <message>
        <source>Enter a new folder name</source>
        <translation>Saisissez le nom du nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
</context>
<context>
    <name>quorlin::TStartUp</name>
    <message>
        <source>The data folder could not be filled. These are missing:
%1</source>
        <translation>Le dossier de données n&apos;a pas pu être rempli. Il manque :
%1</translation>
    </message>
</context>
<context>
    <name>quorlin::TUpdateCheck</name>
    <message>
        <source>The check for updates failed: the server did not give a version.</source>
        <translation>La recherche de mises à jour a échoué : le serveur n&apos;a pas indiqué de version.</translation>
    </message>
    <message>
        <source>Would you like to upgrade?</source>
        <translation>Voulez-vous faire la mise à jour ?</translation>
    </message>
    <message>
        <source>You have Quorlin Suite most current version</source>
        <translation>Vous avez la version la plus récente de la suite Quorlin</translation>
    </message>
    <message>
        <source>Before installing you have to close this application
Can we do it now?</source>
        <translation>Avant l&apos;installation, il faut fermer cette application
Pouvons-nous le faire maintenant ?</translation>
    </message>
    <message>
        <source>The check for updates failed: the version file of the server cannot be read.</source>
        <translation>La recherche de mises à jour a échoué : le fichier de version du serveur est illisible.</translation>
    </message>
</context>
</TS>
