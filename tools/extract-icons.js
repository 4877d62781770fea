// Writes one SVG file for each icon that the lists in assets/icons name.
// usage: node extract-icons.js ICONS_FOLDER ART_FOLDER
const fs = require("fs");
const path = require("path");

const [folder, output] = process.argv.slice(2);
const packages = { emoji: "fluent-emoji-flat", icon: "game-icons" };
const sets = {};
for (const [prefix, name] of Object.entries(packages)) {
    sets[prefix] = JSON.parse(fs.readFileSync(path.join(folder, "node_modules/@iconify-json", name, "icons.json")));
    fs.rmSync(path.join(output, prefix), { recursive: true, force: true });
    fs.mkdirSync(path.join(output, prefix), { recursive: true });
}

for (const list of fs.readdirSync(folder).filter((file) => file.endsWith(".txt"))) {
    const entries = fs.readFileSync(path.join(folder, list), "utf8").replace(/#.*/g, "").match(/\S+/g) ?? [];
    for (const entry of entries) {
        const [prefix, name] = entry.split("/");
        const set = sets[prefix];
        const icon = set?.icons[set.aliases?.[name]?.parent ?? name];
        if (!icon) {
            console.error(`${list}: there is no icon ${entry}`);
            process.exitCode = 1;
            continue;
        }
        const box = `0 0 ${icon.width ?? set.width} ${icon.height ?? set.height}`;
        const body = icon.body.replaceAll("currentColor", "{color:#fff}");
        fs.writeFileSync(path.join(output, `${entry}.svg`),
            `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="${box}">${body}</svg>`);
    }
}
