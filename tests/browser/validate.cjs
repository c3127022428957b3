// Validates each glTF file named on the command line with the Khronos validator and
// prints one line per file: "FILE errors warnings", then each error and warning.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

(async () => {
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: path.basename(file),
      externalResourceFunction: () => Promise.reject(new Error('no external resources')),
    });
    const issues = report.issues;
    console.log(`${file} ${issues.numErrors} ${issues.numWarnings}`);
    for (const message of issues.messages) {
      if (message.severity <= 1) console.log(`  ${message.code} ${message.pointer}: ${message.message}`);
    }
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
