#!/usr/bin/python
# -*- coding: utf-8 -*-
# The keyboard shortcuts of the zem-wm window manager, converged through zem-hotkeys apply-set:
# every call is one locked write of the hotkeys file, whose JSON answer says whether anything
# changed and, in diff mode, how.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: zem_hotkeys
short_description: Keyboard shortcuts of the zem-wm window manager
description:
  - Binds keys to window-manager functions or command lines in a hotkeys file of zem-wm, frees
    them, switches them off or gives them back to the system hotkeys file.
  - Runs C(zem-hotkeys apply-set) on the managed host, so one call is one write of the file,
    made under the same lock as the editor's and changing only the lines of the keys concerned.
  - Supports check mode and diff mode.
options:
  key:
    description: The key, as C(Ctrl+Alt+T) or in the file's form C(Ctrl|Alt|t).
    type: str
  target:
    description:
      - A window-manager function (C(ZEMWM_...)) or a command line; needed when I(state=present).
      - Must be a string. YAML reads an unquoted C(yes), C(no) or C(~) as something else; such a
        target is refused, never turned into the command C(True) or C(None).
    type: raw
  state:
    description:
      - C(present) binds I(key) to I(target); C(absent) frees I(key); C(reset) removes the
        user's lines for I(key), so the system hotkeys file's binding counts again; C(disabled)
        switches I(key) off.
    type: str
    choices: [present, absent, reset, disabled]
    default: present
  bindings:
    description:
      - Several bindings at once, each a dictionary with C(key), C(target) and C(state) as above.
        Given instead of I(key).
    type: list
    elements: dict
  exclusive:
    description:
      - Afterwards the user's entries are exactly those needed for the system hotkeys file plus
        the bindings given; comments and other sections stay. Only for the user's own file.
    type: bool
    default: false
  force:
    description: A key held by another binding is taken over instead of failing.
    type: bool
    default: false
  path:
    description: Another hotkeys file, taken alone; default the user's own, merged with the system file.
    type: path
  reload:
    description: When the file changed, the running window manager is told to read it again.
    type: bool
    default: false
  executable:
    description: The zem-hotkeys program to run.
    type: str
    default: zem-hotkeys
author:
  - zem-admin-hotkeys developers
'''

EXAMPLES = r'''
- name: A terminal on Ctrl+Alt+T
  zem.desktop.zem_hotkeys:
    key: Ctrl+Alt+T
    target: x-terminal-emulator

- name: The desk's shortcuts, and nothing else of the user's own
  zem.desktop.zem_hotkeys:
    bindings:
      - {key: Super+L, target: ZEMWM_LOCK}
      - {key: Ctrl+Alt+Delete, state: disabled}
    exclusive: true
    reload: true
'''

RETURN = r'''
changed:
  description: Whether the file changed (in check mode, whether it would).
  type: bool
  returned: always
path:
  description: The hotkeys file.
  type: str
  returned: always
plan:
  description:
    - What each binding given did (in check mode, would do), in their order, each with key,
      target and outcome; C(new), C(same) (already so), C(replaces) (with I(holder), the binding
      that lost the key), C(conflict) (with I(holder), the other binding given for the key) or
      C(refused) (with I(reason)).
  type: list
  elements: dict
  returned: when zem-hotkeys read the bindings
'''

import json

from ansible.module_utils.basic import AnsibleModule


def main():
    module = AnsibleModule(
        argument_spec=dict(
            key=dict(type='str', no_log=False),
            target=dict(type='raw'),
            state=dict(type='str', default='present', choices=['present', 'absent', 'reset', 'disabled']),
            bindings=dict(type='list', elements='dict'),
            exclusive=dict(type='bool', default=False),
            force=dict(type='bool', default=False),
            path=dict(type='path'),
            reload=dict(type='bool', default=False),
            executable=dict(type='str', default='zem-hotkeys'),
        ),
        mutually_exclusive=[['key', 'bindings']],
        required_one_of=[['key', 'bindings']],
        required_if=[['state', 'present', ['target', 'bindings'], True]],
        supports_check_mode=True,
    )
    params = module.params
    if params['target'] is not None and not isinstance(params['target'], str):
        module.fail_json(msg='target must be a string, not %r: quote it' % (params['target'],))
    if params['bindings'] is not None:
        bindings = []
        for index, binding in enumerate(params['bindings']):
            unknown = set(binding) - {'key', 'target', 'state'}
            if unknown or 'key' not in binding:
                module.fail_json(msg='binding %d: needs key, and knows only key, target and state' % (index + 1))
            # A value YAML read as a boolean or as null is no key, command or state of anyone's.
            for name, value in binding.items():
                if not isinstance(value, str):
                    module.fail_json(msg='binding %d: %s must be a string, not %r: quote it' % (index + 1, name, value))
            bindings.append(dict(binding))
    else:
        binding = {'key': params['key'], 'state': params['state']}
        if params['target'] is not None:
            binding['target'] = params['target']
        bindings = [binding]

    executable = module.get_bin_path(params['executable'], required=True) \
        if '/' not in params['executable'] else params['executable']
    command = [executable, 'apply-set', '-', '--json']
    if module.check_mode:
        command.append('--dry-run')
    elif module._diff:
        command.append('--diff')
    if params['exclusive']:
        command.append('--exclusive')
    if params['force']:
        command.append('--force')
    if params['path']:
        command += ['--file', params['path']]

    rc, out, err = module.run_command(command, data=json.dumps(bindings), binary_data=True)
    try:
        answer = json.loads(out)
    except ValueError:
        answer = None
    if rc != 0:
        plan = answer.get('plan') if isinstance(answer, dict) else None
        module.fail_json(msg=err.strip() or 'zem-hotkeys failed', rc=rc, stderr=err, stdout=out, plan=plan)
    if answer is None:
        module.fail_json(msg='zem-hotkeys gave no JSON answer', stdout=out, stderr=err)

    result = dict(changed=bool(answer['changed']), path=answer['path'], plan=answer.get('plan', []))
    if module._diff and answer.get('diff'):
        result['diff'] = dict(before_header=answer['path'], after_header=answer['path'], prepared=answer['diff'])
    if result['changed'] and params['reload'] and not module.check_mode:
        apply = [executable, 'apply'] + ([params['path']] if params['path'] else [])
        rc, out, err = module.run_command(apply)
        if rc != 0:
            module.fail_json(msg='the file was written, but the window manager could not be told: ' + err.strip(),
                             rc=rc, **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
