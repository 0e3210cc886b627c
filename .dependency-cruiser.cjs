// The rooms of the front end and which way their imports may run (README: "Layout").
//   shell/                          puts the views together; the only room that imports views
//   quran/ workspace/ morphology/ library/
//                                   the views: their components (.tsx) and hooks (use*.ts), and
//                                   beside them their engines, the plain modules (every other .ts)
//   grammar/ tajwid/                engines with no view of their own
//   frame/                          services and small components every view shares
// Engines, the frame and the build-time tools sit below the views; the views sit below the shell.
const viewFolders = "^frontend/(quran|workspace|morphology|library)/";
const view = `${viewFolders}(.*\\.tsx|.*/use[A-Z][^/]*\\.ts|use[A-Z][^/]*\\.ts)$`;
const shell = "^frontend/shell/";

module.exports = {
  forbidden: [
    {
      name: "engine-imports-view",
      severity: "error",
      comment:
        "An engine (grammar/, tajwid/, or a plain .ts module beside a view) is imported by views, tests and the " +
        "data build; it imports no view component, no hook and nothing from shell/. Move what it needs into an engine.",
      from: { path: `^frontend/(grammar|tajwid)/|${viewFolders}`, pathNot: view },
      to: { path: [view, shell] },
    },
    {
      name: "frame-imports-view",
      severity: "error",
      comment:
        "frame/ is the room below every view: it imports no view and nothing from shell/. Move the piece it needs " +
        "into frame/ or an engine, or let the caller pass it in.",
      from: { path: "^frontend/frame/" },
      to: { path: [view, shell] },
    },
    {
      name: "tool-imports-view",
      severity: "error",
      comment: "The build-time tools use engines and frame/ services only, never a view or shell/.",
      from: { path: "^tools/" },
      to: { path: [view, shell] },
    },
    {
      name: "view-imports-shell",
      severity: "error",
      comment:
        "shell/ puts the views together; a view (or its test) never imports it. A test of a view inside the " +
        "whole page belongs in shell/.",
      from: { path: viewFolders },
      to: { path: shell },
    },
    {
      name: "no-cycle",
      severity: "error",
      comment: "Imports form no cycle; a type two files share goes into a module both import.",
      from: { path: "^(frontend|tools)/" },
      to: { circular: true },
    },
    {
      name: "unresolved-import",
      severity: "error",
      comment: "An import the checker cannot follow would hide what it imports from every rule above.",
      from: { path: "^(frontend|tools)/" },
      // Virtual modules are made by the build's own plugins (tools/), not files.
      to: { couldNotResolve: true, pathNot: "^virtual:" },
    },
  ],
  options: {
    // Type-only imports count: a cycle through types still ties the files together.
    tsPreCompilationDeps: true,
    tsConfig: { fileName: "tsconfig.json" },
    doNotFollow: { path: "node_modules" },
  },
};
