// Lets main.tsx import the stylesheet as a module.
/// <reference types="vite/client" />
