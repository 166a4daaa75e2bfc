#pragma once

class QObject;
class QStandardItemModel;
struct Service_provider;

// The shared athletes model of the athlete selection dialogs: row i shows all_athletes[i] in four
// columns (family name, given name, nation, birthdate), built by the table views' cell builders.
// One per process, GUI thread only. The dialogs only point to it and must be deleted before it.

// The model, or null when none is built (also after its parent deleted it).
QStandardItemModel* shared_athletes_model();

// When no model exists: empties all_athletes, fills it through the context's data source
// (Data_source::load_athletes) and builds the model, a child of `parent`. An existing model is
// returned unchanged. A database error passes and leaves no model; the context is not owned.
QStandardItemModel* build_athletes_model(QObject* parent, Service_provider* context);

// Deletes the model when one exists, so that none exists, and empties all_athletes.
void destroy_athletes_model();
