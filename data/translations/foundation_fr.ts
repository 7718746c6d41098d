<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Does not exists</source>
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
        <source>UNcheck all</source>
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
        <translation>Menu principal &gt; Réglages &gt; Quorlin Clean</translation>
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
        <source>In order to import more conveniently folders in this appication,</source>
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
        <source>The order of the track numbers in the data grid, has to be the &lt;B&gt;same&lt;/B&gt;  (01, 02, 03..) as the order of the track numbers in the CD content panel of the external data source (FreedDB, Amazon, etc.).</source>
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
</TS>
